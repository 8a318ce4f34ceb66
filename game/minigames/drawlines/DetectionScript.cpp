#include "game/minigames/drawlines/DetectionScript.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "game/minigames/drawlines/AudioManager.h"
#include "game/minigames/drawlines/LineColor.h"
#include "game/minigames/drawlines/MainManagerDrawLines.h"

using namespace engine;

namespace {
constexpr const char* kColourNames[DetectionScript::kColours] = {"plava", "zelena", "crvena", "orange", "bela"};
// Bright line colours on the soft board.
constexpr Color kLineColours[DetectionScript::kColours] = {Color::rgb8(0x4F, 0x9D, 0xFF), Color::rgb8(0x5C, 0xD1, 0x6E),
                                                           Color::rgb8(0xFF, 0x5E, 0x6C), Color::rgb8(0xFF, 0xA2, 0x3D),
                                                           Color::rgb8(0xF4, 0xF1, 0xFF)};
constexpr Color kEmpty = Color::rgb8(0xFF, 0xFF, 0xFF, 0x55);

int colourByName(const std::string& name) {
    for (int k = 0; k < DetectionScript::kColours; ++k)
        if (name == kColourNames[k]) return k;
    return -1;
}
}  // namespace

void DetectionScript::Awake() {
    if (!instance) instance = this;
    SizeGrid("3");
}

void DetectionScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void DetectionScript::SizeGrid(std::string size) {
    const int n = std::atoi(size.c_str());
    size_ = n >= 3 && n <= 7 ? n : 3;
    UsedParts.assign(static_cast<size_t>(size_ * size_), false);
    whatColor.assign(static_cast<size_t>(size_ * size_), "");
}

int DetectionScript::CellAt(Vec2 p) const {
    const float cell = BoardSize / static_cast<float>(size_);
    const float x = p.x - (BoardCenter.x - BoardSize / 2), y = p.y - (BoardCenter.y - BoardSize / 2);
    if (x < 0 || y < 0 || x >= BoardSize || y >= BoardSize) return 0;
    const int col = static_cast<int>(x / cell), row = static_cast<int>(y / cell);
    return row * size_ + col + 1;
}

Vec3 DetectionScript::CellCenter(int cell) const {
    const float w = BoardSize / static_cast<float>(size_);
    const int row = (cell - 1) / size_, col = (cell - 1) % size_;
    return {BoardCenter.x - BoardSize / 2 + (static_cast<float>(col) + 0.5f) * w,
            BoardCenter.y - BoardSize / 2 + (static_cast<float>(row) + 0.5f) * w, 0};
}

int& DetectionScript::state(int c) {
    int* s[kColours] = {&BluCompleted, &GreenCompleted, &RedCompleted, &OrangeCompleted, &WhiteCompleted};
    return *s[c];
}

LineColor* DetectionScript::drawer(int c) const {
    LineColor* d[kColours] = {LineSpawnBlue, LineSpawnGreen, LineSpawnRed, LineSpawnOrange, LineSpawnWhite};
    return d[c];
}

GameObject* DetectionScript::lineObject(int c) const {
    GameObject* o[kColours] = {LineBlue, LineGreen, LineRed, LineOrange, LineWhite};
    return o[c];
}

int DetectionScript::drawing() const {
    const bool f[kColours] = {BluStart, GreenStart, RedStart, OrangeStart, WhiteStart};
    for (int k = 0; k < kColours; ++k)
        if (f[k]) return k;
    return -1;
}

void DetectionScript::setDrawing(int c) {
    BluStart = c == 0;
    GreenStart = c == 1;
    RedStart = c == 2;
    OrangeStart = c == 3;
    WhiteStart = c == 4;
}

int DetectionScript::dotColour(int cell) const {
    const MainManagerDrawLines* m = MainManagerDrawLines::instance;
    return m ? m->DotColourAt(cell) : -1;
}

bool DetectionScript::AllCovered() const {
    for (bool b : UsedParts)
        if (!b) return false;
    return !UsedParts.empty();
}

void DetectionScript::RemoveLines(int c) {
    if (c < 0 || c >= kColours) return;
    if (LineColor* d = drawer(c)) d->Clear();
    if (GameObject* o = lineObject(c)) o->SetActive(false);
    if (drawing() == c) setDrawing(-1);
    state(c) = 0;
    for (size_t i = 0; i < whatColor.size(); ++i)
        if (whatColor[i] == kColourNames[c]) {
            whatColor[i].clear();
            UsedParts[i] = false;
        }
    paint();
}

void DetectionScript::DestroyBack() {
    for (int c = 0; c < kColours; ++c) {
        if (LineColor* d = drawer(c)) d->Clear();
        if (GameObject* o = lineObject(c)) o->SetActive(false);
    }
    UsedParts.assign(UsedParts.size(), false);
    whatColor.assign(whatColor.size(), "");
    paint();
}

void DetectionScript::Press(int cell) {
    if (cell < 1 || cell > size_ * size_) return;
    const size_t i = static_cast<size_t>(cell - 1);
    const int c = dotColour(cell);
    if (c < 0) {
        if (UsedParts[i]) RemoveLines(colourByName(whatColor[i]));
        return;
    }
    if (state(c) != 0) {
        RemoveLines(c);
        return;
    }
    KlikName = std::to_string(cell);
    hittingNumber = 1;
    if (LineColor* d = drawer(c)) {
        d->Clear();
        d->LineMove(CellCenter(cell));
    }
    if (GameObject* o = lineObject(c)) o->SetActive(true);
    state(c) = 1;
    setDrawing(c);
    if (UsedParts[i]) {
        RemoveLines(c);
        return;
    }
    UsedParts[i] = true;
    whatColor[i] = kColourNames[c];
    paint();
}

void DetectionScript::Held(int cell) {
    if (cell < 1 || cell > size_ * size_) return;
    const int c = drawing();
    if (c < 0 || std::to_string(cell) == KlikName) return;
    const int from = std::atoi(KlikName.c_str());
    if (from >= 1) {
        // Only a neighbour of the line's end (sharing a row or a column with it, one cell away,
        // or diagonally touching it) is a step; anything farther is the pointer jumping.
        const int dr = std::abs((cell - 1) / size_ - (from - 1) / size_),
                  dc = std::abs((cell - 1) % size_ - (from - 1) % size_);
        if (dr > 1 || dc > 1) return;
    }
    const size_t i = static_cast<size_t>(cell - 1);
    if (state(c) != 2) {
        ++hittingNumber;
        step(c, cell);
        if (drawing() != c) {  // the step broke a rule
            KlikName = std::to_string(cell);
            return;
        }
        if (UsedParts[i]) {
            RemoveLines(c);
            if (c == 4 && AudioManager::instance) AudioManager::instance->AudioEffects("Completed");
            KlikName = std::to_string(cell);
            return;
        }
        UsedParts[i] = true;
        whatColor[i] = kColourNames[c];
        const int dot = dotColour(cell);
        if (dot == c) {
            ++state(c);
            if (AudioManager::instance) AudioManager::instance->AudioEffects("Completed");
        } else if (dot >= 0) {
            RemoveLines(c);
        }
        paint();
    }
    KlikName = std::to_string(cell);
}

void DetectionScript::step(int c, int cell) {
    if (AudioManager::instance) AudioManager::instance->AudioEffects("Loptice");
    LineColor* d = drawer(c);
    if (d && !d->LineMove(CellCenter(cell))) RemoveLines(c);
}

void DetectionScript::Release() {
    if (Partikal) Partikal->SetActive(false);
    const int c = drawing();
    if (c >= 0 && state(c) != 2) RemoveLines(c);
    setDrawing(-1);
    if (AllCovered() && MainManagerDrawLines::instance) MainManagerDrawLines::instance->NextLevel();
}

void DetectionScript::Update() {
    MainManagerDrawLines* m = MainManagerDrawLines::instance;
    const bool held = engine().input().pointerHeld();
    const bool playing = m && m->Playing();
    const bool quitShown = m && m->QuitPanel && m->QuitPanel->activeSelf();
    const int cell = playing ? CellAt(engine().input().pointerPosition()) : 0;
    hit = cell ? std::to_string(cell) : "";
    if (held && !wasHeld_) {
        startb = false;
        if (!quitShown && cell) Press(cell);
    } else if (held) {
        if (!quitShown && cell) {
            if (Partikal) {
                Partikal->SetActive(true);
                const Vec2 p = engine().input().pointerPosition();
                Partikal->transform.position = {p.x - BoardCenter.x, p.y - BoardCenter.y, 0};
            }
            Held(cell);
        }
    } else if (wasHeld_) {
        startb = true;
        if (playing) Release();
    }
    wasHeld_ = held;
}

void DetectionScript::paint() const {
    const MainManagerDrawLines* m = MainManagerDrawLines::instance;
    GameObject* grid = m ? m->ShownGrid() : nullptr;
    if (!grid) return;
    for (int k = 1; k <= size_ * size_; ++k) {
        GameObject* fill = grid->Find(std::to_string(k) + "/Fill");
        auto* img = fill ? fill->GetComponent<Image>() : nullptr;
        if (!img) continue;
        const int c = colourByName(whatColor[static_cast<size_t>(k - 1)]);
        img->color = c >= 0 ? kLineColours[c] : kEmpty;
    }
}

void DetectionScript::Register(ClassBuilder<DetectionScript>& b) {
    b.staticField("instance", &DetectionScript::instance);
    b.field("UsedParts", &DetectionScript::UsedParts);
    b.field("whatColor", &DetectionScript::whatColor);
    b.field("KlikName", &DetectionScript::KlikName);
    b.field("hit", &DetectionScript::hit);
    b.field("hittingNumber", &DetectionScript::hittingNumber);
    b.field("ParentLine", &DetectionScript::ParentLine);
    b.field("LineBlue", &DetectionScript::LineBlue);
    b.field("LineGreen", &DetectionScript::LineGreen);
    b.field("LineRed", &DetectionScript::LineRed);
    b.field("LineOrange", &DetectionScript::LineOrange);
    b.field("LineWhite", &DetectionScript::LineWhite);
    b.field("LineSpawnBlue", &DetectionScript::LineSpawnBlue);
    b.field("LineSpawnGreen", &DetectionScript::LineSpawnGreen);
    b.field("LineSpawnRed", &DetectionScript::LineSpawnRed);
    b.field("LineSpawnOrange", &DetectionScript::LineSpawnOrange);
    b.field("LineSpawnWhite", &DetectionScript::LineSpawnWhite);
    b.field("BluStart", &DetectionScript::BluStart);
    b.field("RedStart", &DetectionScript::RedStart);
    b.field("GreenStart", &DetectionScript::GreenStart);
    b.field("OrangeStart", &DetectionScript::OrangeStart);
    b.field("WhiteStart", &DetectionScript::WhiteStart);
    b.field("BluCompleted", &DetectionScript::BluCompleted);
    b.field("RedCompleted", &DetectionScript::RedCompleted);
    b.field("GreenCompleted", &DetectionScript::GreenCompleted);
    b.field("OrangeCompleted", &DetectionScript::OrangeCompleted);
    b.field("WhiteCompleted", &DetectionScript::WhiteCompleted);
    b.field("Partikal", &DetectionScript::Partikal);
    b.field("startb", &DetectionScript::startb);
    b.field("BoardCenter", &DetectionScript::BoardCenter);
    b.field("BoardSize", &DetectionScript::BoardSize);
    b.op("SizeGrid", &DetectionScript::SizeGrid);
    b.op("Press", &DetectionScript::Press);
    b.op("Held", &DetectionScript::Held);
    b.op("Release", &DetectionScript::Release);
    b.op("DestroyBack", &DetectionScript::DestroyBack);
    b.op("RemoveLines", &DetectionScript::RemoveLines);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(DetectionScript)
