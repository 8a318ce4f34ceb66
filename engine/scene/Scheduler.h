#pragma once
// Timed sequences and delayed calls: the only two delay mechanisms of the game.
// Due entries run after Update each frame, in the order they became due.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Sequence.h"

namespace engine {

class Component;
struct Time;

class Scheduler {
public:
    ~Scheduler();
    SequenceHandle start(Component* owner, Sequence sequence, const Time& time);
    void stop(SequenceHandle handle);
    void stopAll(const Component* owner);
    bool isRunning(SequenceHandle handle) const;
    int runningCount() const { return static_cast<int>(sequences_.size()); }

    void invoke(Component* owner, std::string op, double delay, double repeat, const Time& time);
    void cancelInvoke(const Component* owner, std::string_view op = {});  // empty: all
    bool isInvoking(const Component* owner, std::string_view op) const;

    // Runs what is due now. Entries started while running wait for the next frame.
    void runDue(const Time& time);
    void clear();

private:
    struct Running {
        SequenceHandle id;
        Component* owner;
        Sequence::Handle handle;
        double dueGame = 0, dueReal = 0;
        long startedFrame = 0;
        bool cancelled = false;  // stopped while the scheduler was running; destroyed after
    };
    struct Delayed {
        uint64_t id;
        Component* owner;
        std::string op;
        double due;
        double repeat;  // 0 = once
        bool cancelled = false;
    };
    // Resumes until the next wait; false when the sequence ended (it is then destroyed).
    bool resume(size_t index, const Time& time);
    void arm(Running& r, const Time& time);
    void release(Running& r);

    std::vector<Running> sequences_;
    std::vector<Delayed> delayed_;
    SequenceHandle nextId_ = 1;
    uint64_t nextDelayedId_ = 1;
    bool running_ = false;
};

}  // namespace engine
