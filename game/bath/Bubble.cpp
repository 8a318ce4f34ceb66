#include "game/bath/Bubble.h"

#include "engine/components/AudioSource.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/bath/BathRoomManager.h"
#include "game/bath/DragShower.h"
#include "game/bath/DragSoap.h"
#include "game/core/CharacterManager.h"
#include "game/core/Motion.h"
#include "game/voice/SoundManager.h"

using namespace engine;

namespace {
constexpr float kRinsedHeight = -0.65f;  // local height the rinsed foam slides to
constexpr float kSlideSpeed = 1;         // units per second
}  // namespace

void Bubble::Awake() {
    if (!CurrectMesh) CurrectMesh = gameObject()->GetComponent<SpriteRenderer>();
    audio_ = gameObject()->GetComponent<AudioSource>();
}

// The scene's scale and place are recorded as the full-grown state that growing aims for and
// BackToNormal restores.
void Bubble::Start() {
    currectScale = gameObject()->transform.scale;
    StartPos = gameObject()->transform.position;
    GoPos = {StartPos.x, kRinsedHeight, StartPos.z};
    if (CurrectMesh) CurrectMesh->setEnabled(false);
}

bool Bubble::visible() const { return CurrectMesh && CurrectMesh->enabled(); }

void Bubble::OnTriggerEnter(GameObject* other) {
    if (!other) return;
    if (DragSoap::Drag && !CharacterManager::FREEZE) {
        if (CurrectMesh && BathRoomManager::instance) {
            Color c = BathRoomManager::instance->foamColor();
            CurrectMesh->material("foam")->color = c;
        }
        if (other->name == "Soap") {
            if (audio_ && !SoundManager::SoundBool) {
                audio_->setPitch(engine().random().range(1.f, 1.3f));
                audio_->setVolume(0.5f);
                audio_->PlayDelayed(engine().random().range(0.2f, 0.4f));
            }
            if (!visible()) {
                if (CurrectMesh) CurrectMesh->setEnabled(true);
                gameObject()->transform.scale = {0, 0, currectScale.z};
                growSpeed_ = 10.f * engine().random().range(7, 11);
                ScaleIt = true;
                IsWater = false;
                ISSoap = true;
                if (CharacterManager::instance)
                    CharacterManager::instance->PlayAnim("Soap_Start", 0.03f, CharacterManager::PetLayer::Bath);
            }
        }
    }
    if (other->tag == "Water" && visible()) Rinse();
}

void Bubble::Rinse() {
    // Update looks at ScaleIt first, so a patch still growing would put off its rinse until full
    // size.
    ScaleIt = false;
    shrinkSpeed_ = 15.f * engine().random().range(7.f, 10.f);
    IsWater = true;
}

void Bubble::Update() {
    float dt = engine().time().deltaTime;
    Transform& tr = gameObject()->transform;
    if (ScaleIt) {
        tr.position = StartPos;
        tr.scale = motion::moveTowards(tr.scale, currectScale, growSpeed_ * dt);
        if (tr.scale == currectScale) ScaleIt = false;
    } else if (IsWater) {
        tr.scale = motion::moveTowards(tr.scale, {0, 0, currectScale.z}, shrinkSpeed_ * dt);
        tr.position = motion::moveTowards(tr.position, GoPos, kSlideSpeed * dt);
        // The shrinking decides the end, not the slide: the patch disappears wherever it has got
        // to, even above its goal height.
        if (tr.scale.x <= 0 && tr.scale.y <= 0) BackToNormal();
    }
}

void Bubble::BackToNormal() {
    if (CurrectMesh) CurrectMesh->setEnabled(false);
    Transform& tr = gameObject()->transform;
    tr.position = StartPos;
    // Full scale goes unseen here because the renderer is already off; the next touch of soap sets
    // it back to zero.
    tr.scale = currectScale;
    ScaleIt = false;
    ISSoap = false;
    IsWater = false;
}

void Bubble::ClickOnBubble() {
    BathRoomManager* bath = BathRoomManager::instance;
    bool offer = bath && bath->offerOpen();
    DragShower* shower = DragShower::instance;
    if (visible() && offer) return;
    bool anyFoam = shower && shower->Checkisactive();
    if (!anyFoam) {
        if (offer) return;
        if (CharacterManager::FREEZE) {
            if (shower) {
                shower->Punch();
                shower->ClickOnBubbles();
            }
            return;
        }
    } else if (offer) {
        // Taps on foam wait while the soap offer is open.
        return;
    }
    if (CharacterManager::instance)
        CharacterManager::instance->PlayAnim("HeadTouchBath", 0, CharacterManager::PetLayer::Bath);
    if (shower) shower->ClickOnBubbles();
}

void Bubble::Register(ClassBuilder<Bubble>& b) {
    b.field("CurrectMesh", &Bubble::CurrectMesh);
    b.field("currectScale", &Bubble::currectScale);
    b.field("StartPos", &Bubble::StartPos);
    b.field("GoPos", &Bubble::GoPos);
    b.field("ScaleIt", &Bubble::ScaleIt);
    b.field("ISSoap", &Bubble::ISSoap);
    b.field("IsWater", &Bubble::IsWater);
    b.op("ClickOnBubble", &Bubble::ClickOnBubble);
    b.op("BackToNormal", &Bubble::BackToNormal);
}

ZUZU_REGISTER_COMPONENT(Bubble)
