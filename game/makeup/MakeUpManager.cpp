#include "game/makeup/MakeUpManager.h"

#include <algorithm>
#include <cmath>

#include "engine/clock/SysString.h"
#include "engine/clock/WallClock.h"
#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/TimeManager.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/makeup/DragMakeUp.h"
#include "game/makeup/MakeUpKeys.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"

using namespace engine;

namespace {
// Number of face materials. faceMaterial and keys::kMakeUpColours must both keep this length and
// the same order, since one index n picks a material and its key.
constexpr int kFaceCount = 7;
// Class index of the remover. It works on every face zone and has no plates, so many steps below
// treat it apart.
constexpr int kRemover = 4;
// A tick is 100 ns, the unit of the wall clock values here.
constexpr int64_t kTicksPerSecond = 10'000'000;
// Length of a rental, 15 minutes and 1 second. As the time left is rounded down to whole seconds,
// a plate drawn a moment after the start reads 15:00.
constexpr int kRentalSeconds = 901;
// A fade that moves a fraction of the rest each frame never lands exactly; within this much
// per channel the face counts as arrived and takes the stored colour exactly.
constexpr float kArrivedTolerance = 1.f / 512;

// Key suffixes in the same order as channel() numbers the channels; SavePrefs pairs the two by
// index, so a change to one order needs the other changed too.
const char kChannels[4] = {'r', 'g', 'b', 'a'};

// The face zones each class shows (indices into CollidersMakeuP).
struct ClassZones {
    // Only the first count entries are meant; a class with one zone has a filler in the second
    // place.
    std::array<int, 2> zones;
    int count;
};
// Indexed by class, 0 to 3. The remover has no row, so an index must be checked against kRemover
// first. Class 0 uses zone 6 alone, and its 0 is filler that the count of 1 leaves out.
const ClassZones kClassZones[] = {{{6, 0}, 1}, {{0, 1}, 2}, {{2, 3}, 2}, {{4, 5}, 2}};

// Any index other than 0, 1 or 2 gives alpha.
float channel(const Color& c, int i) { return i == 0 ? c.r : i == 1 ? c.g : i == 2 ? c.b : c.a; }

// Scene references may be empty, so showing or hiding goes through this null check.
void show(GameObject* o, bool v) {
    if (o) o->SetActive(v);
}

// Pads to at least two digits: 5 gives "05", while 123 stays "123".
std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

// --- the face's colours --------------------------------------------------------------------

Material* MakeUpManager::faceMaterial(int n) const {
    // The order here fixes what n means throughout: 0 lips, 1 and 2 eyes, 3 and 4 lashes, 5 and 6
    // cheeks, right before left. Swapping two entries would load saved colours onto the wrong part
    // of the face. An index out of range or an unset reference gives null, which callers skip.
    const MaterialRef* refs[kFaceCount] = {&lips, &EyeR, &EyeL, &EyeLeshR, &EyeLeshL, &CheackR, &CheackL};
    return n >= 0 && n < kFaceCount ? refs[n]->get() : nullptr;
}

// Handing out data() as a C string works because the keys are views of whole string literals,
// which end in a null character.
const char* MakeUpManager::faceKey(int n) { return n >= 0 && n < kFaceCount ? keys::kMakeUpColours[n].data() : ""; }

// BaseColor[0] serves lips, eyes and cheeks, BaseColor[1] the lashes. If the entry is absent the
// result is fully transparent black.
Color MakeUpManager::bareColor(int n) const {
    size_t i = (n == 3 || n == 4) ? 1 : 0;  // lashes have their own bare colour
    return i < BaseColor.size() ? BaseColor[i] : Color{0, 0, 0, 0};
}

// A channel never saved reads as 0, so a face with no saved make-up comes out as transparent
// black, not as bareColor.
Color MakeUpManager::storedColor(int n) const {
    std::string k = faceKey(n);
    Color c;
    c.r = PlayerPrefs::GetFloat(k + "r", 0);
    c.g = PlayerPrefs::GetFloat(k + "g", 0);
    c.b = PlayerPrefs::GetFloat(k + "b", 0);
    c.a = PlayerPrefs::GetFloat(k + "a", 0);
    return c;
}

void MakeUpManager::Awake() {
    if (!instance) {
        instance = this;
        listening_.on(TimeManager::FaceReset, [this] { SetDefaultColors(); });
        listening_.on(TimeManager::Saving, [this] { SavePrefs(); });
        listening_.on(RoomManager::MakeUpRoomEntered, [this] { OnEnableEvent(); });
        listening_.on(RoomManager::MakeUpCollider, [this](int collider) { SetCollider(collider); });
        listening_.on(RoomManager::FaceMakeUp, [this](int mode) { SetValues(mode); });
    }
    if (ZonesRoot) {
        zonesRestPosition_ = ZonesRoot->transform.position;
        zonesRestScale_ = ZonesRoot->transform.scale;
    }
    if (PlayerPrefs::GetInt(keys::kFirstLaunch, 0) == 0) canchange = true;
}

void MakeUpManager::Start() {
    // The face's materials start as the scene draws them; a returning player's make-up is
    // put back on at once (a new game fades in from bare instead).
    if (!canchange) SetValues(0);
}

void MakeUpManager::OnDestroy() {
    // Whether or not this is still the instance (a fresh start clears that first).
    listening_.clear();
    if (instance != this) return;
    instance = nullptr;
}

void MakeUpManager::Update() {
    rentalTimers();
    if (canchange) restoreColors(engine().time().deltaTime);
    copyToBigFace();
}

void MakeUpManager::copyToBigFace() {
    for (int n = 0; n < kFaceCount && n < static_cast<int>(BigFace.size()); ++n) {
        Material* from = faceMaterial(n);
        Material* to = BigFace[static_cast<size_t>(n)].get();
        if (from && to) to->color = from->color;
    }
}

void MakeUpManager::fitZones() {
    if (!ZonesRoot) return;
    const bool big = CharacterManager::BigChar;
    ZonesRoot->transform.position = big ? ZonesBigPosition : zonesRestPosition_;
    ZonesRoot->transform.scale = big ? Vec3{ZonesBigScale, ZonesBigScale, 1} : zonesRestScale_;
}

void MakeUpManager::restoreColors(float dt) {
    float t = std::clamp(dt, 0.f, 1.f);
    bool arrived = true;
    // Each face material fades toward its own stored colour (the left eye toward the left's).
    for (int n = 0; n < kFaceCount; ++n) {
        Material* m = faceMaterial(n);
        if (!m) continue;
        Color target = storedColor(n);
        Color& c = m->color;
        c = {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t,
             c.a + (target.a - c.a) * t};
        for (int i = 0; i < 4; ++i)
            if (std::fabs(channel(c, i) - channel(target, i)) > kArrivedTolerance) arrived = false;
    }
    if (!arrived) return;
    for (int n = 0; n < kFaceCount; ++n)
        if (Material* m = faceMaterial(n)) m->color = storedColor(n);
    canchange = false;
}

void MakeUpManager::SetDefaultColors() {
    for (std::string_view k : keys::kMakeUpColours)
        for (char ch : kChannels) PlayerPrefs::SetFloat(std::string(k) + ch, 0);
    PlayerPrefs::Save();
    canchange = true;
    previewing_ = false;  // the face fades to the stored colours, which are now none
}

void MakeUpManager::SavePrefs() {
    if (previewing_) return;
    for (int n = 0; n < kFaceCount; ++n) {
        Material* m = faceMaterial(n);
        if (!m) continue;
        std::string k = faceKey(n);
        for (int i = 0; i < 4; ++i) PlayerPrefs::SetFloat(k + kChannels[i], channel(m->color, i));
    }
    PlayerPrefs::Save();
}

void MakeUpManager::SetValues(int i) {
    previewing_ = false;
    for (int n = 0; n < kFaceCount; ++n)
        if (Material* m = faceMaterial(n)) m->color = i == 0 ? storedColor(n) : bareColor(n);
    if (i == 2) SavePrefs();
    previewing_ = i == 1;
}

// --- classes, pages and zones --------------------------------------------------------------

SetsMakeUp* MakeUpManager::currentClass() {
    if (Classnumber < 0 || Classnumber >= static_cast<int>(ListOfClassesMakeUp.size())) return nullptr;
    return &ListOfClassesMakeUp[Classnumber];
}

void MakeUpManager::OnEnableEvent() {
    // A preview left on (the wardrobe closed by another way) gives the studio its real face.
    if (previewing_) SetValues(0);
    fitZones();
    for (GameObject* c : CollidersMakeuP) show(c, false);
    for (Button* b : ClassButtons)
        if (b) b->SetInteractable(true);
    for (SetsMakeUp& s : ListOfClassesMakeUp) {
        s.NewColors.resize(s.Colors.size());
        for (size_t i = 0; i < s.Colors.size(); ++i)
            if (s.Colors[i]) s.NewColors[i] = s.Colors[i]->color;
    }
    for (GameObject* a : Arrows) show(a, false);
    for (SetsMakeUp& s : ListOfClassesMakeUp) show(s.CurrectClass, false);
    for (GameObject* m : ListOfSetButtons) show(m, false);
}

// Opens class z on its first page. An index outside the list is logged and changes nothing.
void MakeUpManager::EnterClass(int z) {
    if (z < 0 || z >= static_cast<int>(ListOfClassesMakeUp.size())) {
        log::error("MakeUpManager: no make-up class ", z);
        return;
    }
    // Set before the calls below, because SetList and ShowItems read Classnumber and not z.
    Classnumber = z;
    if (z != kRemover) SetPrices(z);
    // The last class in the list gets no page arrows.
    const bool last = z == static_cast<int>(ListOfClassesMakeUp.size()) - 1;
    for (GameObject* a : Arrows) show(a, !last);
    counterlist = 0;
    for (size_t c = 0; c < ListOfClassesMakeUp.size(); ++c) {
        SetsMakeUp& s = ListOfClassesMakeUp[c];
        show(s.CurrectClass, static_cast<int>(c) == z);
        for (size_t p = 0; p < s.List.size(); ++p) show(s.List[p], static_cast<int>(c) == z && p == 0);
    }
    // The open class's own button cannot be pressed again until another class is chosen.
    for (size_t b = 0; b < ClassButtons.size(); ++b)
        if (ClassButtons[b]) ClassButtons[b]->SetInteractable(static_cast<int>(b) != z);
    SetList(0);
    SetCollider(z);
    CheckIsBuyed(z);
    // Plates past the class's brushes belong to no brush, and the remover sells nothing.
    for (size_t j = 0; j < PriceBuy.size(); ++j)
        if (z == kRemover || j >= ListOfClassesMakeUp[z].brushes.size()) show(PriceBuy[j], false);
    // CheckIsBuyed above looks at purchases only and switches rented brushes off. This delayed
    // CheckPrefss switches them on again; ShowItems and rentalTimers never do.
    if (z != kRemover)
        StartSequence([](MakeUpManager* self, int cls) -> Sequence {
            // The object and class come in as parameters, not captures: a coroutine keeps its own
            // copies of parameters, whereas captures would be gone with the temporary lambda once
            // it is suspended here.
            co_await WaitForSeconds(0.02);
            self->CheckPrefss(cls);
        }(this, z));
    ShowItems();
    if (ArrangManager::ISTUTORIAL) {
        if (TutorialManager::instance) TutorialManager::instance->Step(16);
    }
}

int MakeUpManager::currentPage() const {
    for (size_t c = 0; c < ListOfClassesMakeUp.size(); ++c)
        if (ListOfClassesMakeUp[c].CurrectClass && ListOfClassesMakeUp[c].CurrectClass->activeSelf())
            return static_cast<int>(c);
    return Classnumber;
}

void MakeUpManager::Move(bool i) {
    int cls = currentPage();
    if (cls < 0 || cls >= static_cast<int>(ListOfClassesMakeUp.size())) return;
    SetsMakeUp& s = ListOfClassesMakeUp[cls];
    int pages = static_cast<int>(s.List.size());
    if (pages == 0) return;
    for (GameObject* p : s.List) show(p, false);
    counterlist =
        i ? (counterlist + 1 >= pages ? 0 : counterlist + 1) : (counterlist - 1 < 0 ? pages - 1 : counterlist - 1);
    show(s.List[counterlist], true);
    SetList(counterlist);
}

// Shows the plate group of page n and hides the others. The remover gets none, and an n past the
// list leaves all hidden.
void MakeUpManager::SetList(int n) {
    for (GameObject* m : ListOfSetButtons) show(m, false);
    if (Classnumber == kRemover) return;
    if (n >= 0 && n < static_cast<int>(ListOfSetButtons.size())) show(ListOfSetButtons[n], true);
}

// Shows just the zones class i can paint: class 2 gives zones 2 and 3, the remover all of them.
// Any other index turns every zone off.
void MakeUpManager::SetCollider(int i) {
    for (size_t c = 0; c < CollidersMakeuP.size(); ++c) {
        bool on = i == kRemover;
        if (i >= 0 && i < kRemover)
            for (int k = 0; k < kClassZones[i].count; ++k) on = on || kClassZones[i].zones[k] == static_cast<int>(c);
        show(CollidersMakeuP[c], on);
    }
}

// With g true every class button is shown; otherwise only button z. This changes visibility, not
// whether a button can be pressed.
void MakeUpManager::SelectCurrectButton(int z, bool g) {
    for (size_t b = 0; b < ClassButtons.size(); ++b)
        if (ClassButtons[b]) show(ClassButtons[b]->gameObject(), g || static_cast<int>(b) == z);
}

void MakeUpManager::WatchVideo() { gamesounds::click(UiSound::Click); }

// --- plates, purchases and rentals ---------------------------------------------------------

std::string MakeUpManager::boughtKey(int cls, int slot) const {
    // The slot is counted from 1 here, unlike in the two rental keys: class 2, slot 0 gives "2
    // BUYED1". Saves hold this form, so it must not change.
    return std::to_string(cls) + std::string(keys::kBought) + std::to_string(slot + 1);
}
std::string MakeUpManager::rentKey(int cls, int slot) const {
    // Class and slot are joined with no separator, so class 1, slot 12 gives "w_112". That is
    // unambiguous only while class indices have one digit; timerKey has the same limit.
    return std::string(keys::kRented) + std::to_string(cls) + std::to_string(slot);
}
std::string MakeUpManager::timerKey(int cls, int slot) const {
    return std::string(keys::kRentalEnd) + std::to_string(cls) + std::to_string(slot);
}

GameObject* MakeUpManager::plate(int slot) const {
    return slot >= 0 && slot < static_cast<int>(PriceBuy.size()) ? PriceBuy[slot] : nullptr;
}

// By the way the plates are used below, child 0 holds the price, child 1 the video offer and child
// 2 the rental countdown. Reordering a plate's children in the scene would mix these up.
GameObject* MakeUpManager::plateChild(int slot, int child) const {
    GameObject* p = plate(slot);
    return p && child < p->childCount() ? p->children()[child].get() : nullptr;
}

void MakeUpManager::plateColor(int slot, Color c) {
    if (GameObject* p = plate(slot))
        if (auto* img = p->GetComponent<Image>()) img->color = c;
}

// Offers a plate for a video when Ads::IHaveWW is set, otherwise for coins. The class index is not
// checked here, so callers must pass a valid one. A slot without a price keeps the text it had.
void MakeUpManager::showPriceOrVideo(int slot, int cls) {
    const bool video = Ads::IHaveWW;
    show(plateChild(slot, 0), !video);
    show(plateChild(slot, 1), video);
    if (video) return;
    if (GameObject* price = plateChild(slot, 0)) {
        std::vector<Text*> texts;
        price->GetComponentsInChildren<Text>(texts, true);
        const std::vector<int>& prices = ListOfClassesMakeUp[cls].prices;
        if (!texts.empty() && slot < static_cast<int>(prices.size())) texts[0]->text = std::to_string(prices[slot]);
    }
}

void MakeUpManager::setUsable(int cls, int slot, bool usable) {
    if (cls < 0 || cls >= static_cast<int>(ListOfClassesMakeUp.size())) return;
    const auto& brushes = ListOfClassesMakeUp[cls].brushes;
    if (slot >= 0 && slot < static_cast<int>(brushes.size()) && brushes[slot])
        brushes[slot]->CheckIsBuyed(usable ? 1 : 0);
}

void MakeUpManager::setTimerText(int slot, const std::string& text) {
    if (slot >= 0 && slot < static_cast<int>(timers.size()) && timers[slot]) timers[slot]->text = text;
}

void MakeUpManager::SetPrices(int z) {
    if (z < 0 || z >= static_cast<int>(ListOfClassesMakeUp.size())) return;
    for (size_t j = 0; j < PriceBuy.size(); ++j) showPriceOrVideo(static_cast<int>(j), z);
}

// Sorts the class's brushes into bought and for sale from the bought keys alone. A rented brush is
// treated as for sale here until CheckPrefss corrects it.
void MakeUpManager::CheckIsBuyed(int g) {
    if (g < 0 || g >= static_cast<int>(ListOfClassesMakeUp.size())) return;
    for (size_t j = 0; j < ListOfClassesMakeUp[g].brushes.size(); ++j) {
        int slot = static_cast<int>(j);
        if (PlayerPrefs::GetInt(boughtKey(g, slot), 0) == 1) {
            setUsable(g, slot, true);
            show(plate(slot), false);
        } else {
            setUsable(g, slot, false);
            plateColor(slot, defColor);
            show(plateChild(slot, 2), false);
            show(plate(slot), true);
            showPriceOrVideo(slot, g);
        }
        // The remover's brush needs no purchase, so it is switched on whichever class is checked.
        setUsable(kRemover, 0, true);
    }
}

// The fuller check, with three cases in order: bought, rented, for sale. A purchase wins over a
// timer still running. Having a timer key is enough to count as rented; whether the time is up is
// left to rentalTimers. The free first brush is stored as an ordinary purchase, so later checks
// find it bought.
void MakeUpManager::CheckPrefss(int c) {
    if (c < 0 || c >= static_cast<int>(ListOfClassesMakeUp.size())) return;
    for (size_t j = 0; j < ListOfClassesMakeUp[c].brushes.size(); ++j) {
        int slot = static_cast<int>(j);
        if (PlayerPrefs::GetInt(boughtKey(c, slot), 0) == 1) {
            setUsable(c, slot, true);
            show(plate(slot), false);
        } else if (PlayerPrefs::HasKey(timerKey(c, slot))) {
            plateColor(slot, Invisible);
            show(plateChild(slot, 1), false);
            show(plateChild(slot, 2), true);
            setUsable(c, slot, true);
        } else {
            plateColor(slot, defColor);
            showPriceOrVideo(slot, c);
            show(plateChild(slot, 2), false);
            setUsable(c, slot, false);
        }
    }
    // The first brush of every class is free.
    PlayerPrefs::SetInt(boughtKey(c, 0), 1);
    PlayerPrefs::Save();
    show(plateChild(0, 2), false);
    show(plateChild(0, 1), false);
    setUsable(c, 0, true);
    show(plate(0), false);
}

void MakeUpManager::BuyWatch(int i) {
    // The brush and its price in one commit: a kill never keeps one without the other.
    auto purchase = PlayerPrefs::Batch();
    SelectCurrect = i;
    PlayerPrefs::SetInt(keys::kSelectCurrect, i);
    PlayerPrefs::Save();
    if (Ads::IHaveWW) {
        // The rental the video grants, should the studio be gone when the reward comes.
        const int64_t endUtc = engine().clock().utcNowTicks() + kRentalSeconds * kTicksPerSecond;
        Ads::ShowVideo("MakeUp", {.set = {{rentKey(Classnumber, i), 1}},
                                  .setText = {{timerKey(Classnumber, i), SysString::encodeUtc(endUtc)}}});
        return;
    }
    SetsMakeUp* s = currentClass();
    if (!s || i < 0 || i >= static_cast<int>(s->prices.size())) {
        log::error("MakeUpManager: class ", Classnumber, " has no price for slot ", i);
        return;
    }
    int price = s->prices[i];
    if (CoinManager::coins - price < 0) {
        if (ArrangManager::instance) ArrangManager::instance->GoToShop();
        return;
    }
    if (CoinManager::instance) CoinManager::instance->RemoveCoins(price);
    Buy(i);
}

// Makes the brush permanent in the open class. It takes no coins; BuyWatch has done that before
// calling.
void MakeUpManager::Buy(int i) {
    PlayerPrefs::SetInt(boughtKey(Classnumber, i), 1);
    PlayerPrefs::Save();
    setUsable(Classnumber, i, true);
    show(plate(i), false);
}

void MakeUpManager::ContinueVideo() { BuyTEMP(SelectCurrect); }

// Rents slot i of the open class. The timer key SetTimer writes is what marks the brush as rented
// in the checks; the rent key is only a flag beside it.
void MakeUpManager::BuyTEMP(int i) {
    setUsable(Classnumber, i, true);
    show(plateChild(i, 1), false);
    show(plateChild(i, 0), false);
    show(plateChild(i, 2), true);
    PlayerPrefs::SetInt(rentKey(Classnumber, i), 1);
    PlayerPrefs::Save();
    SetTimer(i);
}

// Local time in ticks. Decoded rental ends are compared with it, so both sides of the comparison
// must stay in the same time.
int64_t MakeUpManager::localNow() const {
    const WallClock& clock = engine().clock();
    int64_t utc = clock.utcNowTicks();
    return utc + clock.utcOffsetTicksAt(utc);
}

// Starts or restarts the countdown at its full length; time left from an earlier rental is not
// added. The end is stored as a moment, not a duration, so a rental keeps running while the game
// is closed.
void MakeUpManager::SetTimer(int i) {
    PlayerPrefs::DeleteKey(timerKey(Classnumber, i));
    plateColor(i, Invisible);
    show(plateChild(i, 1), false);
    const WallClock& clock = engine().clock();
    int64_t endUtc = clock.utcNowTicks() + kRentalSeconds * kTicksPerSecond;
    PlayerPrefs::SetString(timerKey(Classnumber, i), SysString::encodeUtc(endUtc));
    PlayerPrefs::Save();
    // Grows the list to reach slot i, with zeros for the slots between.
    if (i >= static_cast<int>(timesLeft.size())) timesLeft.resize(i + 1, 0);
    timesLeft[i] = static_cast<float>(kRentalSeconds);
    ShowItems();
}

void MakeUpManager::ShowItems() {
    SetsMakeUp* s = currentClass();
    if (!s) return;
    const int64_t now = localNow();
    for (size_t j = 0; j < s->brushes.size(); ++j) {
        int slot = static_cast<int>(j);
        std::string key = timerKey(Classnumber, slot);
        if (PlayerPrefs::HasKey(key)) {
            show(plateChild(slot, 1), false);
            show(plateChild(slot, 2), true);
            auto end = SysString::decode(PlayerPrefs::GetString(key, "0"), engine().clock());
            int64_t left = end ? std::max<int64_t>(0, *end - now) / kTicksPerSecond : 0;
            min = static_cast<int>(left / 60);
            sec = static_cast<int>(left % 60);
            setTimerText(slot, twoDigits(min) + ":" + twoDigits(sec));
            plateColor(slot, Invisible);
            show(plateChild(slot, 0), false);
        } else {
            show(plateChild(slot, 2), false);
            // Not slotKeys_: those are made by the frame's timers for the class they last saw,
            // and a class just entered may have more brushes than that one.
            PlayerPrefs::DeleteKey(rentKey(Classnumber, slot));
        }
    }
}

void MakeUpManager::rentalTimers() {
    SetsMakeUp* s = currentClass();
    if (!s) return;
    const int64_t now = localNow();
    tmpclass = Classnumber;
    // The slots' keys are made once per class shown, not every frame.
    if (slotKeysClass_ != Classnumber || slotKeys_.size() != s->brushes.size()) {
        slotKeys_.clear();
        for (size_t j = 0; j < s->brushes.size(); ++j)
            slotKeys_.push_back(
                {timerKey(Classnumber, static_cast<int>(j)), rentKey(Classnumber, static_cast<int>(j))});
        slotKeysClass_ = Classnumber;
    }
    for (size_t j = 0; j < s->brushes.size(); ++j) {
        int slot = static_cast<int>(j);
        const std::string& key = slotKeys_[j].timer;
        const bool rented = PlayerPrefs::HasKey(key);
        if (rented) {  // an absent key reads as "0", which sets nothing
            std::string text = PlayerPrefs::GetString(key, "0");
            if (text != "0")
                if (auto end = SysString::decode(text, engine().clock())) expiryTime = *end;
        }
        if (rented && now > expiryTime) {
            show(plateChild(slot, 1), Ads::IHaveWW);
            show(plateChild(slot, 2), false);
            plateColor(slot, defColor);
            PlayerPrefs::DeleteKey(key);
            PlayerPrefs::Save();
            setUsable(Classnumber, slot, false);
            continue;
        }
        if (rented) {
            currentTime = std::max<int64_t>(0, expiryTime - now);
            int64_t left = currentTime / kTicksPerSecond;
            if (slot < static_cast<int>(timesLeft.size())) timesLeft[slot] = static_cast<float>(left);
            setTimerText(slot, std::to_string(left / 3600) + ":" + std::to_string(left / 60 % 60) + ":" +
                                   std::to_string(left % 60));
            show(plateChild(slot, 1), false);
            show(plateChild(slot, 0), false);
            show(plateChild(slot, 2), true);
            plateColor(slot, Invisible);
        } else {
            show(plateChild(slot, 2), false);
            // Not slotKeys_: those are made by the frame's timers for the class they last saw,
            // and a class just entered may have more brushes than that one.
            PlayerPrefs::DeleteKey(rentKey(Classnumber, slot));
        }
    }
}

void MakeUpManager::Register(ClassBuilder<MakeUpManager>& b) {
    b.field("CollidersMakeuP", &MakeUpManager::CollidersMakeuP);
    b.field("BaseColor", &MakeUpManager::BaseColor);
    b.field("lips", &MakeUpManager::lips);
    b.field("EyeR", &MakeUpManager::EyeR);
    b.field("EyeL", &MakeUpManager::EyeL);
    b.field("EyeLeshR", &MakeUpManager::EyeLeshR);
    b.field("EyeLeshL", &MakeUpManager::EyeLeshL);
    b.field("BigFace", &MakeUpManager::BigFace);
    b.field("ZonesRoot", &MakeUpManager::ZonesRoot);
    b.field("ZonesBigPosition", &MakeUpManager::ZonesBigPosition);
    b.field("ZonesBigScale", &MakeUpManager::ZonesBigScale);
    b.field("CheackR", &MakeUpManager::CheackR);
    b.field("CheackL", &MakeUpManager::CheackL);
    b.field("Arrows", &MakeUpManager::Arrows);
    b.field("ClassButtons", &MakeUpManager::ClassButtons);
    b.field("ListOfClassesMakeUp", &MakeUpManager::ListOfClassesMakeUp);
    b.field("ListOfSetButtons", &MakeUpManager::ListOfSetButtons);
    b.field("LookAtObject", &MakeUpManager::LookAtObject);
    b.field("PriceBuy", &MakeUpManager::PriceBuy);
    b.field("defColor", &MakeUpManager::defColor);
    b.field("Invisible", &MakeUpManager::Invisible);
    b.field("timers", &MakeUpManager::timers);
    b.field("timesLeft", &MakeUpManager::timesLeft);
    b.field("min", &MakeUpManager::min);
    b.field("sec", &MakeUpManager::sec);
    b.field("tmpclass", &MakeUpManager::tmpclass);
    b.staticField("Classnumber", &MakeUpManager::Classnumber);
    b.staticField("counterlist", &MakeUpManager::counterlist);
    b.staticField("SelectCurrect", &MakeUpManager::SelectCurrect);
    b.staticField("canchange", &MakeUpManager::canchange);
    b.op("EnterClass", &MakeUpManager::EnterClass);
    b.op("Move", &MakeUpManager::Move);
    b.op("BuyWatch", &MakeUpManager::BuyWatch);
    b.op("SelectCurrectButton", &MakeUpManager::SelectCurrectButton);
    b.op("WatchVideo", &MakeUpManager::WatchVideo);
    b.op("OnEnableEvent", &MakeUpManager::OnEnableEvent);
    b.op("SetCollider", &MakeUpManager::SetCollider);
    b.op("SetValues", &MakeUpManager::SetValues);
    b.op("SetDefaultColors", &MakeUpManager::SetDefaultColors);
    b.op("SavePrefs", &MakeUpManager::SavePrefs);
    b.op("ContinueVideo", &MakeUpManager::ContinueVideo);
    b.op("BuyTEMP", &MakeUpManager::BuyTEMP);
    b.op("Buy", &MakeUpManager::Buy);
    b.op("SetPrices", &MakeUpManager::SetPrices);
    b.op("CheckIsBuyed", &MakeUpManager::CheckIsBuyed);
    b.op("CheckPrefss", &MakeUpManager::CheckPrefss);
    b.op("SetTimer", &MakeUpManager::SetTimer);
    b.op("ShowItems", &MakeUpManager::ShowItems);
    b.op("SetList", &MakeUpManager::SetList);
    b.reset([] {
        instance = nullptr;
        Classnumber = 0;
        counterlist = 0;
        SelectCurrect = 0;
        canchange = false;
    });
}

ZUZU_REGISTER_COMPONENT(MakeUpManager)
