#pragma once
// The skier's trail in the snow: a fixed ring of marks laid where the skier was, each fading
// out over `time` seconds. The marks are made once and moved, so a frame makes nothing.
// `time` 0 lays no new marks (the trail is off until a run sets its length).
#include <vector>
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class SpriteRenderer;
}

class ChillySkiTrail : public engine::Component {
public:
    engine::GameObject* target = nullptr;  // what leaves the trail (the skier)
    engine::ObjectTemplate markTemplate;   // one mark
    int markCount = 48;
    float time = 0;                 // seconds a mark lasts
    engine::Vec2 offset{0, -0.3f};  // from the target's position to where its skis touch
    float alpha = 0.8f;             // a fresh mark's opacity

    void Start() override;
    void LateUpdate() override;
    void Clear();        // every mark hidden; the trail starts afresh
    int VisibleMarks();  // for scripts

    static void Register(engine::ClassBuilder<ChillySkiTrail>& b);

private:
    struct Mark {
        engine::GameObject* object = nullptr;
        engine::SpriteRenderer* sprite = nullptr;
        float age = 0;
        bool live = false;
    };
    std::vector<Mark> marks_;
    size_t next_ = 0;
    float sinceLast_ = 0;
};
