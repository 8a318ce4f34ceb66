#include "game/minigames/snakegame/SnakeMove.h"

#include <algorithm>

#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "game/minigames/runframe/RunSounds.h"
#include "game/minigames/snakegame/CreateNewMap.h"
#include "game/minigames/snakegame/KillChar.h"
#include "game/minigames/snakegame/SnakeChunk.h"
#include "game/minigames/snakegame/SnakeIso.h"
#include "game/minigames/snakegame/SnakeManager.h"

using namespace engine;

namespace {
constexpr int kTapSound = 0;
constexpr const char* kFallState = "Shity_fall";
constexpr float kFallFade = 0.2f;
}  // namespace

void SnakeMove::Awake() {
    if (!instance) instance = this;
}

void SnakeMove::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SnakeMove::Start() {
    goingRight = false;
    Fall = false;
    previous_ = gameObject()->transform.position;
    place = previous_;
}

void SnakeMove::Click() {
    const RunState& s = SnakeManager::runState;
    // A pet falling turns no more: the tap changes nothing then.
    if (!s.StartGameClick || s.Gameover || s.IsPaused || Fall) return;
    // During the count after a continue the clock stands: the heading set from the checkpoint
    // holds until the walk starts.
    if (SnakeManager::instance && SnakeManager::instance->counting()) return;
    goingRight = !goingRight;
    PlaySound(kTapSound);
}

void SnakeMove::PlaySound(int i) {
    if (!runsounds::soundOn() || !CharacterAudio || i < 0 || i >= static_cast<int>(Sounds.size())) return;
    if (!Sounds[static_cast<size_t>(i)].asset) return;
    CharacterAudio->setClip(Sounds[static_cast<size_t>(i)].asset);
    CharacterAudio->Play();
}

void SnakeMove::placeAt(Vec3 p) {
    gameObject()->transform.position = p;
    previous_ = p;
    place = p;
    velocity = {0, 0, 0};
}

void SnakeMove::setHeading(bool alongZ) {
    goingRight = alongZ;
    gameObject()->transform.rotation = alongZ ? Vec3{0, 0, 0} : rotatey;
}

void SnakeMove::FixedUpdate() {
    Transform& t = gameObject()->transform;
    previous_ = t.position;
    if (isKinematic) return;
    const float dt = engine().time().fixedDeltaTime;
    const RunState& s = SnakeManager::runState;
    if (s.StartGameClick && !s.Gameover && !s.IsPaused && !Fall) walk(dt);
    // The body: held up by a tile under it while it stands on the path's top, else it falls.
    const bool held =
        t.position.y >= kStandHeight - 1e-4f && velocity.y <= 0 && SnakeChunk::tileUnder(t.position.x, t.position.z);
    if (held) {
        velocity.y = 0;
        t.position.y = std::max(t.position.y, kStandHeight);
    } else {
        velocity.y += kGravity * dt;
        t.position = t.position + velocity * dt;
    }
    if (!Fall && t.position.y < kStandHeight) {
        if (SnakeManager* m = SnakeManager::instance) m->petAnim(kFallState, kFallFade);
        Fall = true;
    }
    place = t.position;
    meetBoxes();
}

void SnakeMove::walk(float dt) {
    Transform& t = gameObject()->transform;
    // A distance per step, not per second.
    if (goingRight) t.position.z += Speed;
    else t.position.x += Speed;
    const Vec3 target = goingRight ? Vec3{0, 0, 0} : rotatey;
    t.rotation = snakeiso::lerp(t.rotation, target, std::clamp(kTurnRate * dt, 0.f, 1.f));
}

void SnakeMove::meetBoxes() {
    const Vec3 feet = gameObject()->transform.position;
    const Vec3 centre{feet.x, feet.y + kCentre, feet.z};
    // Copies: entering a box may make a chunk (new boxes) or end the run.
    std::vector<CreateNewMap*> boxes = CreateNewMap::live();
    for (CreateNewMap* b : boxes)
        if (b->contains(centre) != b->petInside) {
            b->petInside = !b->petInside;
            if (b->petInside) b->PetEntered(this);
        }
    std::vector<KillChar*> hazards = KillChar::live();
    for (KillChar* k : hazards)
        if (k->contains(centre) != k->petInside) {
            k->petInside = !k->petInside;
            if (k->petInside) k->PetEntered(this);
        }
}

void SnakeMove::Register(ClassBuilder<SnakeMove>& b) {
    b.staticField("instance", &SnakeMove::instance);
    b.staticField("goingRight", &SnakeMove::goingRight);
    b.staticField("Fall", &SnakeMove::Fall);
    b.field("Speed", &SnakeMove::Speed);
    b.field("rotatey", &SnakeMove::rotatey);
    b.field("CharacterAudio", &SnakeMove::CharacterAudio);
    b.field("Sounds", &SnakeMove::Sounds);
    b.field("isKinematic", &SnakeMove::isKinematic);
    b.field("velocity", &SnakeMove::velocity);
    b.field("place", &SnakeMove::place);
    b.op("Click", &SnakeMove::Click);
    b.op("PlaySound", &SnakeMove::PlaySound);
    b.reset([] {
        instance = nullptr;
        goingRight = false;
        Fall = false;
    });
}

ZUZU_REGISTER_COMPONENT(SnakeMove)
