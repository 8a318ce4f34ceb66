#pragma once
// Timed sequences: a C++20 coroutine that waits in game time, in real time, for the next frame
// or for a condition, and is resumed by the frame loop after Update.
//
//   engine::Sequence Blink() {
//       co_await engine::WaitForSeconds(0.5f);   // game time: stops while timeScale is 0
//       co_await engine::WaitForSecondsRealtime(1); // real time
//       co_await engine::NextFrame{};
//   }
//   handle = StartSequence(Blink());
//
// A sequence runs synchronously up to its first wait when started. It is cancelled by
// StopSequence, StopAllSequences, or when its owner's object is deactivated or destroyed;
// cancelling destroys the coroutine frame (locals are destroyed, nothing after the wait runs).
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

enum class WaitKind { None, GameTime, RealTime, NextFrame, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0;           // for the two time waits
    std::function<bool()> until;  // for WaitKind::Until
};

class Sequence {
public:
    struct promise_type {
        WaitRequest request;
        bool failed = false;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a running sequence; 0 is "none".
using SequenceHandle = uint64_t;

namespace detail {
// GCC 12 destroys the temporaries of a co_await expression twice (once at the suspension, once
// at the end of the full expression). The awaiters are therefore trivially destructible: they
// hold the wait's predicate on the heap and hand it to the promise when the sequence suspends,
// and WaitUntil accepts only predicates that are trivially destructible themselves (capture
// `this` or raw pointers; keep owning handles in named locals of the sequence).
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    std::function<bool()>* until;  // owned until await_suspend hands it over; may be null
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) {
        WaitRequest r{kind, seconds, {}};
        if (until) {
            r.until = std::move(*until);
            delete until;
            until = nullptr;
        }
        h.promise().request = std::move(r);
    }
    void await_resume() const noexcept {}
};
static_assert(std::is_trivially_destructible_v<WaitAwaiter>);
}  // namespace detail

inline detail::WaitAwaiter WaitForSeconds(double seconds) { return {WaitKind::GameTime, seconds, nullptr}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double seconds) { return {WaitKind::RealTime, seconds, nullptr}; }
template <typename F> detail::WaitAwaiter WaitUntil(F condition) {
    static_assert(std::is_trivially_destructible_v<F>,
                  "a WaitUntil predicate must be trivially destructible (capture this or raw pointers): "
                  "GCC 12 destroys co_await temporaries twice");
    return {WaitKind::Until, 0, new std::function<bool()>(condition)};
}
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) { h.promise().request = {WaitKind::NextFrame, 0, {}}; }
    void await_resume() const noexcept {}
};

}  // namespace engine
