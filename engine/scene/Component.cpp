/*
 * Forwards a component's requests to the running Engine: enabling goes to its lifecycle methods,
 * while sequences and delayed calls go to its scheduler with the component passed as their owner.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"

namespace engine {

std::string_view Component::className() const { return classInfo_ ? std::string_view(classInfo_->name) : "?"; }

Engine& Component::engine() const { return Engine::current(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the engine is told, because enableComponent reads it. With no engine or no
    // object only the flag changes, and activateSubtree reads it later.
    enabled_ = enabled;
    if (!Engine::hasCurrent() || !gameObject_) return;
    if (enabled) Engine::current().enableComponent(this);
    else Engine::current().disableComponent(this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        log::warn(className(), ": a sequence cannot start on the inactive object ",
                  gameObject_ ? gameObject_->path() : "?");
        // 0 stands for no sequence; StopSequence ignores it, so callers can keep the result
        // unchecked.
        return 0;
    }
    auto& e = Engine::current();
    return e.scheduler().start(this, std::move(sequence), e.time());
}

void Component::StopSequence(SequenceHandle handle) {
    if (handle) Engine::current().scheduler().stop(handle);
}

void Component::StopAllSequences() { Engine::current().scheduler().stopAll(this); }

// A repeat of 0 asks for a single call.
void Component::Invoke(std::string_view op, float delay) { InvokeRepeating(op, delay, 0); }

void Component::InvokeRepeating(std::string_view op, float delay, float repeat) {
    if (!classInfo_ || !classInfo_->op(op)) {
        log::error("Invoke: ", className(), " has no operation \"", op, "\"");
        return;
    }
    auto& e = Engine::current();
    e.scheduler().invoke(this, std::string(op), delay, repeat, e.time());
}

void Component::CancelInvoke() { Engine::current().scheduler().cancelInvoke(this); }
void Component::CancelInvoke(std::string_view op) { Engine::current().scheduler().cancelInvoke(this, op); }
bool Component::IsInvoking(std::string_view op) const { return Engine::current().scheduler().isInvoking(this, op); }

}  // namespace engine
