#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Time.h"

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) { log::error("sequence ended by an error: ", e.what()); } catch (...) {
        log::error("sequence ended by an unknown error");
    }
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    for (auto& r : sequences_)
        if (r.handle) r.handle.destroy();
    sequences_.clear();
    delayed_.clear();
}

// Deadlines are absolute: at game time 10, a wait of 0.5 game seconds gives dueGame 10.5, while
// dueReal is just the current real time and goes unread. startedFrame keeps runDue from resuming
// the sequence again in the same frame.
void Scheduler::arm(Running& r, const Time& time) {
    const WaitRequest& w = r.handle.promise().request;
    r.dueGame = time.time + (w.kind == WaitKind::GameTime ? w.seconds : 0);
    r.dueReal = time.unscaledTime + (w.kind == WaitKind::RealTime ? w.seconds : 0);
    r.startedFrame = time.frameCount;
}

bool Scheduler::resume(size_t index, const Time& time) {
    Sequence::Handle h = sequences_[index].handle;
    SequenceHandle id = sequences_[index].id;
    // Drops the finished wait, so that its request cannot be taken for the next one.
    h.promise().request = {};
    h.resume();  // may start or stop other sequences, so the vector may change under us
    auto it = std::find_if(sequences_.begin(), sequences_.end(), [id](const Running& r) { return r.id == id; });
    // The final suspend keeps a finished coroutine's frame allocated, so it is destroyed here. A
    // sequence that stopped itself was only marked and, now suspended, can be destroyed too. The
    // null handle leaves the entry for a later erase.
    if (h.done() || it == sequences_.end() || it->cancelled) {
        h.destroy();
        if (it != sequences_.end()) it->handle = {};
        return false;
    }
    arm(*it, time);
    return true;
}

SequenceHandle Scheduler::start(Component* owner, Sequence sequence, const Time& time) {
    if (!sequence.valid()) return 0;
    SequenceHandle id = nextId_++;
    sequences_.push_back(Running{id, owner, sequence.release()});
    bool wasRunning = running_;
    running_ = true;  // a stop from inside the first step only marks it
    resume(sequences_.size() - 1, time);
    running_ = wasRunning;
    // When started from inside another step, the erase is left to the outer caller, which may
    // still be indexing the vector.
    if (!running_) std::erase_if(sequences_, [](const Running& r) { return !r.handle; });
    return id;
}

void Scheduler::stop(SequenceHandle id) {
    for (auto& r : sequences_)
        if (r.id == id && r.handle) release(r);
    if (!running_) std::erase_if(sequences_, [](const Running& r) { return !r.handle; });
}

void Scheduler::stopAll(const Component* owner) {
    for (auto& r : sequences_)
        if (r.owner == owner && r.handle) release(r);
    if (!running_) std::erase_if(sequences_, [](const Running& r) { return !r.handle; });
}

void Scheduler::release(Running& r) {
    // A coroutine cannot be destroyed while it runs; while the scheduler is resuming, only mark.
    if (running_) {
        r.cancelled = true;
        return;
    }
    r.handle.destroy();
    r.handle = {};
}

bool Scheduler::isRunning(SequenceHandle id) const {
    return std::any_of(sequences_.begin(), sequences_.end(), [id](const Running& r) { return r.id == id && r.handle; });
}

void Scheduler::invoke(Component* owner, std::string op, double delay, double repeat, const Time& time) {
    delayed_.push_back(
        {nextDelayedId_++, owner, std::move(op), time.time + std::max(0.0, delay), std::max(0.0, repeat)});
}

void Scheduler::cancelInvoke(const Component* owner, std::string_view op) {
    for (auto& d : delayed_)
        if (d.owner == owner && (op.empty() || d.op == op)) d.cancelled = true;
    if (!running_) std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
}

bool Scheduler::isInvoking(const Component* owner, std::string_view op) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return !d.cancelled && d.owner == owner && (op.empty() || d.op == op);
    });
}

void Scheduler::runDue(const Time& time) {
    running_ = true;
    // Sequences: only those that existed before this pass; new ones were already run up to
    // their first wait when started.
    size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        Running& r = sequences_[i];
        if (!r.handle || r.cancelled || r.startedFrame == time.frameCount) continue;
        const WaitRequest& w = r.handle.promise().request;
        bool due = false;
        switch (w.kind) {
            case WaitKind::None:
            case WaitKind::NextFrame: due = true; break;
            // The tolerance absorbs rounding in summed frame times: ten additions of 0.1 end just
            // below 1.0 and still satisfy a wait for 1.0.
            case WaitKind::GameTime: due = time.time >= r.dueGame - 1e-9; break;
            case WaitKind::RealTime: due = time.unscaledTime >= r.dueReal - 1e-9; break;
            case WaitKind::Until: due = !w.until || w.until(); break;
        }
        if (due) resume(i, time);
    }
    // release destroys only while running_ is false, so the flag drops for the stopped sequences
    // and rises again for the delayed calls.
    running_ = false;
    for (auto& r : sequences_)
        if (r.cancelled && r.handle) release(r);
    running_ = true;
    std::erase_if(sequences_, [](const Running& r) { return !r.handle; });

    // Delayed calls due now, earliest first.
    std::vector<uint64_t> due;
    // Ids are collected, not pointers, because a called operation may add entries and move the
    // vector.
    for (const auto& d : delayed_)
        if (!d.cancelled && time.time >= d.due - 1e-9) due.push_back(d.id);
    std::sort(due.begin(), due.end(), [this](uint64_t a, uint64_t b) {
        auto fa = std::find_if(delayed_.begin(), delayed_.end(), [a](const Delayed& d) { return d.id == a; });
        auto fb = std::find_if(delayed_.begin(), delayed_.end(), [b](const Delayed& d) { return d.id == b; });
        return fa->due < fb->due || (fa->due == fb->due && a < b);
    });
    for (uint64_t id : due) {
        auto it = std::find_if(delayed_.begin(), delayed_.end(), [id](const Delayed& d) { return d.id == id; });
        if (it == delayed_.end() || it->cancelled) continue;
        Component* owner = it->owner;
        std::string op = it->op;
        // Rescheduled before the call, as the iterator may be stale after it. With due 1.0 and
        // repeat 0.5 at time 2.1, it runs once now and moves to 1.5, so the next pass runs it
        // again.
        if (it->repeat > 0) it->due += it->repeat;
        else it->cancelled = true;
        std::string error;
        if (!callOperation(*owner, op, {}, &error)) log::error("delayed call ", op, ": ", error);
    }
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
    running_ = false;
}

}  // namespace engine
