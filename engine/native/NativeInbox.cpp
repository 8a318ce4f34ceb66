#include "engine/native/NativeInbox.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/scene/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "engine/native/CallByName.h"
#include "engine/scene/Registry.h"

namespace engine {

namespace {

// The native part always sends text. An operation that takes a bool, an int or a float gets
// the text read as the platform reads such text ("true"/"false" in any case, a whole number, a
// finite number, blanks around it allowed); text that is none of them is no argument at all
// (nullopt). Any other operation gets the text as it is, and the call names what is wrong.
std::optional<Value> argumentFor(const NativeMessage& m, const char*& wanted) {
    const OpInfo* op = Registry::global().findOp(m.target, m.operation);
    if (!op || op->args.size() != 1) return Value(m.argument);
    std::string t = m.argument;
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    t.erase(t.begin(), std::find_if_not(t.begin(), t.end(), blank));
    t.erase(std::find_if_not(t.rbegin(), t.rend(), blank).base(), t.end());
    switch (op->args[0]) {
        case ValueType::Bool: {
            wanted = "true or false";
            std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            if (t == "true") return Value(true);
            if (t == "false") return Value(false);
            return std::nullopt;
        }
        case ValueType::Int: {
            wanted = "a whole number";
            int v = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            if (t.empty() || ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
            return Value(v);
        }
        case ValueType::Float: {
            wanted = "a number";
            float v = 0;
            const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
            if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
            return Value(v);
        }
        default: return Value(m.argument);
    }
}

}  // namespace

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
            else batch.push_back(std::move(queue_.front().message));
            queue_.pop_front();
        }
        // They keep their place ahead of what arrived later.
        queue_.insert(queue_.begin(), std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()));
    }
    int n = 0;
    for (auto& m : batch) {
        std::string source = "native message " + m.describe();
        const char* wanted = "";
        const std::optional<Value> value = argumentFor(m, wanted);
        if (!value) {
            log::warn(source, ": ", m.target, ".", m.operation, " takes ", wanted, "; refused");
            ++dropped_;
            continue;
        }
        const Value arg[] = {*value};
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
