// Delayed actions and routines, each owned by a component and dropped when
// it dies. Runs once per frame, after the updates.
//
// Timing rules: a wait of t seconds counts from the frame it was posted in
// and fires in the first pass where at least t has elapsed (scaled time for
// game waits), never in the pass of the frame it was posted in. Work due in
// the same pass runs in order of due time, then of posting.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Weak.h"
#include "platform/time/Wait.h"

namespace pf {

class Clock;
class Component;

class Scheduler {
  public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // A one-shot action after `wait`; `routine` tasks stop when the owner's
    // node is deactivated, named ones (invokes) do not.
    void Post(Component* owner, Wait wait, std::function<void()> run, bool stopsWhenInactive);
    void StartRoutine(Component* owner, std::function<Wait()> step);
    void Invoke(Component* owner, const std::string& name, float seconds,
                std::function<void()> run);

    void CancelInvoke(const Component* owner, const std::string& name);
    void CancelInvokes(const Component* owner);
    bool IsInvoking(const Component* owner, const std::string& name) const;
    void StopRoutines(const Component* owner);
    void CancelAll(const Component* owner);

    void RunDue();
    size_t PendingCount() const;
    // True while anything is waiting: the loop must keep ticking.
    bool HasWork() const { return PendingCount() > 0; }

  private:
    struct Task {
        Weak<Component> owner;
        const Component* ownerKey = nullptr;
        std::function<void()> run;
        std::function<Wait()> routine;
        std::string name;
        Wait wait;
        double startScaled = 0;
        double startUnscaled = 0;
        long postFrame = 0;
        std::uint64_t order = 0;
        bool stopsWhenInactive = true;
        bool cancelled = false;
    };

    void Add(Task task);
    void CancelWhere(const std::function<bool(const Task&)>& pred);
    bool IsDue(const Task& task) const;
    double DueAt(const Task& task) const;
    void Step(Task& task);

    const Clock& clock_;
    std::vector<Task> tasks_;
    std::vector<Task> due_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace pf
