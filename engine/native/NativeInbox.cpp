#include "engine/native/NativeInbox.h"

#include <climits>
#include <vector>

#include "engine/scene/Engine.h"

#include "engine/core/Value.h"
#include "engine/native/CallByName.h"

namespace engine {

std::string NativeMessage::describe() const {
    std::string out = target + "." + operation + "(\"";
    out += argument;
    out += "\")";
    return out;
}

NativeInbox::NativeInbox(Engine* engine) : engine_(engine), mainThread_(std::this_thread::get_id()) {}

void NativeInbox::post(NativeMessage message) { enqueue(std::move(message), false); }

void NativeInbox::postHeldForReceiver(NativeMessage message) { enqueue(std::move(message), true); }

void NativeInbox::enqueue(NativeMessage message, bool held) {
    // Off the main loop the frame counter cannot be read safely; such a message is simply due
    // at the next delivery, which is still a frame later than its arrival.
    long frame = engine_ && std::this_thread::get_id() == mainThread_ ? engine_->time().frameCount : LONG_MIN;
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(message), frame, held});
}

size_t NativeInbox::pendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

int NativeInbox::deliverPending(Engine& engine) {
    const long now = engine.time().frameCount;
    {
        // The usual frame: nothing due, and nothing allocated for it.
        std::lock_guard lock(mutex_);
        if (queue_.empty() || queue_.front().frame >= now) return 0;
    }
    std::deque<NativeMessage> batch;
    std::deque<Queued> waiting;  // held messages whose receiver is not live yet, in order
    {
        std::lock_guard lock(mutex_);
        while (!queue_.empty() && queue_.front().frame < now) {
            if (queue_.front().held && !engine.FirstInstance(queue_.front().message.target))
                waiting.push_back(std::move(queue_.front()));
            else
                batch.push_back(std::move(queue_.front().message));
            queue_.pop_front();
        }
        // They keep their place ahead of what arrived later.
        queue_.insert(queue_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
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
