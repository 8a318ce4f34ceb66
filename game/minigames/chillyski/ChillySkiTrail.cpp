#include "game/minigames/chillyski/ChillySkiTrail.h"

#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void ChillySkiTrail::Start() {
    marks_.reserve(static_cast<size_t>(markCount));
    for (int i = 0; i < markCount; ++i) {
        GameObject* o = engine().Instantiate(markTemplate, gameObject());
        if (!o) break;
        Mark m;
        m.object = o;
        m.sprite = o->GetComponent<SpriteRenderer>();
        if (m.sprite) m.sprite->color.a = 0;
        marks_.push_back(m);
    }
}

void ChillySkiTrail::Clear() {
    for (Mark& m : marks_) {
        m.live = false;
        if (m.sprite) m.sprite->color.a = 0;
    }
    sinceLast_ = 0;
}

int ChillySkiTrail::VisibleMarks() {
    int n = 0;
    for (const Mark& m : marks_) n += m.live ? 1 : 0;
    return n;
}

void ChillySkiTrail::LateUpdate() {
    if (marks_.empty()) return;
    float dt = engine().time().deltaTime;
    for (Mark& m : marks_) {
        if (!m.live) continue;
        m.age += dt;
        if (time <= 0 || m.age >= time) {
            m.live = false;
            if (m.sprite) m.sprite->color.a = 0;
        } else if (m.sprite) {
            m.sprite->color.a = alpha * (1 - m.age / time);
        }
    }
    if (time <= 0 || !target || dt <= 0) return;
    // Marks spread evenly over the trail's length, however long it is.
    sinceLast_ += dt;
    float every = time / static_cast<float>(marks_.size());
    if (sinceLast_ < every) return;
    sinceLast_ = 0;
    Mark& m = marks_[next_];
    next_ = (next_ + 1) % marks_.size();
    Vec2 p = target->worldPosition();
    m.object->setWorldPosition({p.x + offset.x, p.y + offset.y});
    m.age = 0;
    m.live = true;
    if (m.sprite) m.sprite->color.a = alpha;
}

void ChillySkiTrail::Register(ClassBuilder<ChillySkiTrail>& b) {
    b.field("target", &ChillySkiTrail::target);
    b.field("markTemplate", &ChillySkiTrail::markTemplate);
    b.field("markCount", &ChillySkiTrail::markCount);
    b.field("time", &ChillySkiTrail::time);
    b.field("offset", &ChillySkiTrail::offset);
    b.field("alpha", &ChillySkiTrail::alpha);
    b.op("Clear", &ChillySkiTrail::Clear);
    b.op("VisibleMarks", &ChillySkiTrail::VisibleMarks);
}

ZUZU_REGISTER_COMPONENT(ChillySkiTrail)
