#include "engine/native/NativeInbox.h"

#include <vector>

#include "engine/core/Value.h"
#include "engine/native/CallByName.h"

namespace engine {

std::string NativeMessage::describe() const {
    std::string out = target + "." + operation + "(\"";
    out += argument;
    out += "\")";
    return out;
}

void NativeInbox::post(NativeMessage message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(message));
}

size_t NativeInbox::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

int NativeInbox::deliverPending(Engine& engine) {
    std::deque<NativeMessage> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    int n = 0;
    for (auto& m : batch) {
        const Value arg[] = {Value(m.argument)};
        std::string source = "native message " + m.describe();
        if (callFirstInstance(engine, m.target, m.operation, arg, source) == CallOutcome::Done) {
            ++n;
            ++delivered_;
        } else {
            ++dropped_;
        }
    }
    return n;
}

}  // namespace engine
