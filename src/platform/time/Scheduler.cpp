/*
 * Keeps waiting tasks in tasks_ and, in each RunDue pass, moves those whose wait is over into
 * due_, sorts them and runs them through Step. Every task enters through Add, which stamps it with
 * the clock's current times and frame, so the clock must have begun its frame before RunDue is
 * called. Cancelling only sets a flag; RunDue later drops the flagged tasks.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/time/Clock.h"

namespace pf {
namespace {
// Slack in seconds for rounding in summed frame times: a wait of 0.5 is due at 0.499995 elapsed
// instead of slipping a whole frame.
constexpr float kEpsilon = 1e-5f;
}

void Scheduler::Add(Task task) {
    task.startScaled = clock_.Time();
    task.startUnscaled = clock_.UnscaledTime();
    task.postFrame = clock_.FrameCount();
    task.order = nextOrder_++;
    tasks_.push_back(std::move(task));
}

void Scheduler::Post(Component* owner, Wait wait, std::function<void()> run,
                     bool stopsWhenInactive) {
    Task task;
    task.owner = owner;
    task.ownerKey = owner;
    task.run = std::move(run);
    task.wait = wait;
    task.stopsWhenInactive = stopsWhenInactive;
    Add(std::move(task));
}

// The first step runs at once, inside this call, and a routine that finishes there is never
// queued. Otherwise stopsWhenInactive keeps its default of true, which is what StopRoutines
// selects by.
void Scheduler::StartRoutine(Component* owner, std::function<Wait()> step) {
    Wait first = step();
    if (first.kind == Wait::Kind::Done) return;
    Task task;
    task.owner = owner;
    task.ownerKey = owner;
    task.routine = std::move(step);
    task.wait = first;
    Add(std::move(task));
}

void Scheduler::Invoke(Component* owner, const std::string& name, float seconds,
                       std::function<void()> run) {
    Task task;
    task.owner = owner;
    task.ownerKey = owner;
    task.run = std::move(run);
    task.name = name;
    task.wait = Wait::Seconds(std::max(0.0f, seconds));
    task.stopsWhenInactive = false;
    Add(std::move(task));
}

// Tasks are flagged rather than erased because a callback may call this while RunDue is walking
// due_. Both lists are covered, so a task already picked for the current pass can still be
// stopped.
void Scheduler::CancelWhere(const std::function<bool(const Task&)>& pred) {
    for (auto& t : tasks_) t.cancelled = t.cancelled || pred(t);
    for (auto& t : due_) t.cancelled = t.cancelled || pred(t);
}

void Scheduler::CancelInvoke(const Component* owner, const std::string& name) {
    CancelWhere(
        [&](const Task& t) { return t.ownerKey == owner && !t.name.empty() && t.name == name; });
}

void Scheduler::CancelInvokes(const Component* owner) {
    CancelWhere([&](const Task& t) { return t.ownerKey == owner && !t.name.empty(); });
}

bool Scheduler::IsInvoking(const Component* owner, const std::string& name) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const Task& t) {
        return !t.cancelled && t.ownerKey == owner && t.name == name && t.owner.IsAlive();
    });
}

void Scheduler::StopRoutines(const Component* owner) {
    CancelWhere([&](const Task& t) { return t.ownerKey == owner && t.stopsWhenInactive; });
}

void Scheduler::CancelAll(const Component* owner) {
    CancelWhere([&](const Task& t) { return t.ownerKey == owner; });
}

// Serves only to order a pass. Frame waits get 0 and so run before timed tasks with a due time
// above 0; equal times fall back to posting order.
double Scheduler::DueAt(const Task& task) const {
    switch (task.wait.kind) {
        case Wait::Kind::Seconds:
            return task.startScaled + task.wait.seconds;
        case Wait::Kind::UnscaledSeconds:
            return task.startUnscaled + task.wait.seconds;
        default:
            return 0;
    }
}

bool Scheduler::IsDue(const Task& task) const {
    // Without this test a wait of 0 seconds posted during frame 10 could run in frame 10's own
    // pass; it has to wait for frame 11.
    if (clock_.FrameCount() <= task.postFrame) return false;
    switch (task.wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            return clock_.Time() - task.startScaled + kEpsilon >= task.wait.seconds;
        case Wait::Kind::UnscaledSeconds:
            return clock_.UnscaledTime() - task.startUnscaled + kEpsilon >= task.wait.seconds;
        case Wait::Kind::Done:
            return true;
    }
    return true;
}

void Scheduler::RunDue() {
    // Move the due tasks out first, so that work posted by a callback waits
    // for a later pass and cancellations from callbacks still apply.
    auto split = std::stable_partition(tasks_.begin(), tasks_.end(), [this](const Task& t) {
        // True keeps a task waiting at the front. Cancelled, ownerless and due tasks gather behind
        // the split, where only the live due ones are moved out before the whole tail is erased.
        return !(t.cancelled || !t.owner.IsAlive() || IsDue(t));
    });
    for (auto it = split; it != tasks_.end(); ++it) {
        if (!it->cancelled && it->owner.IsAlive()) due_.push_back(std::move(*it));
    }
    tasks_.erase(split, tasks_.end());
    if (due_.empty()) return;
    std::stable_sort(due_.begin(), due_.end(), [this](const Task& a, const Task& b) {
        double da = DueAt(a);
        double db = DueAt(b);
        return da != db ? da < db : a.order < b.order;
    });
    for (size_t i = 0; i < due_.size(); ++i) {
        // Checked again because an earlier callback in this pass may have cancelled the task or
        // destroyed its owner.
        if (due_[i].cancelled || !due_[i].owner.IsAlive()) continue;
        Step(due_[i]);
    }
    due_.clear();
}

void Scheduler::Step(Task& task) {
    if (!task.routine) {
        task.cancelled = true;
        std::function<void()> run = std::move(task.run);
        run();
        return;
    }
    Wait next = task.routine();
    // A routine can cancel itself during its own step, and the flag then keeps it from being
    // queued again.
    if (next.kind == Wait::Kind::Done || task.cancelled) return;
    // The next wait counts from the current clock time, not from when the last one was due: a 1 s
    // wait that fires at 1.02 and asks for another 1 s is due at 2.02.
    Task again;
    again.owner = task.owner;
    again.ownerKey = task.ownerKey;
    again.routine = std::move(task.routine);
    again.wait = next;
    Add(std::move(again));
}

size_t Scheduler::PendingCount() const {
    return size_t(
        std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.cancelled; }));
}

}  // namespace pf
