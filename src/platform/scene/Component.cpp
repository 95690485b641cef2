/*
 * Drives a component's hooks from two inputs, its own enabled flag and its node's activity, and
 * hands its delayed work to the scene's scheduler with itself as the owner. RefreshEnabledState is
 * the meeting point: SetEnabled calls it, and so does the node after attaching a component or when
 * its activity changes. It compares the wanted state with live_, so OnEnable and OnDisable
 * alternate. RunDestroy ends that cycle for good.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"

namespace pf {

Component::~Component() {
    if (registered_ && node_ && node_->GetScene()) node_->GetScene()->Unregister(this);
}

bool Component::WantsUpdate() const {
    // Without a known class nothing tells whether Update is overridden, so it counts as wanted.
    if (componentType_ == nullptr) return true;
    return componentType_->updates && (!componentType_->updatesOnDemand || updating_);
}

void Component::CountAsRaycastTarget(bool target) {
    if (raycastTarget_ == target) return;
    raycastTarget_ = target;
    if (node_) node_->AddOwnRaycastTargets(target ? 1 : -1);
}

void Component::SetUpdating(bool updating) {
    if (updating_ == updating) return;
    updating_ = updating;
    Scene* scene = node_ ? node_->GetScene() : nullptr;
    // Outside a scene the flag is only remembered, for WantsUpdate to read later.
    if (scene == nullptr) return;
    if (WantsUpdate()) {
        scene->ResumeUpdates(this);
    } else {
        scene->PauseUpdates(this);
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabledState();
    if (node_) node_->MarkChanged();
}

void Component::RefreshEnabledState() {
    if (destroyed_ || node_ == nullptr) return;
    bool nodeActive = node_->ActiveInHierarchy();
    if (nodeActive && !awoken_) {
        RunAwake();
        // Awake may have destroyed this component or deactivated its node, in which case there is
        // nothing left to enable.
        if (destroyed_ || !node_->ActiveInHierarchy()) return;
    }
    bool shouldLive = enabled_ && node_->ActiveInHierarchy();
    Scene* scene = node_->GetScene();
    if (shouldLive && !live_) {
        // Set before the hook runs, so that an OnEnable which disables its own component finds it
        // live and gets the matching OnDisable.
        live_ = true;
        if (scene) scene->Register(this);
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        if (scene) scene->Unregister(this);
        // Routines stop only when the node went inactive; disabling just the component leaves them
        // running.
        if (Scheduler* work = Services().scheduler; !nodeActive && work) work->StopRoutines(this);
        OnDisable();
    }
}

void Component::RunAwake() {
    // Set first, because Awake can lead back into RefreshEnabledState, which would otherwise run
    // it again.
    awoken_ = true;
    Awake();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    if (live_) {
        live_ = false;
        if (node_->GetScene()) node_->GetScene()->Unregister(this);
        OnDisable();
    }
    // From here on RefreshEnabledState does nothing, so OnDestroy cannot bring the component back
    // to life by enabling it.
    destroyed_ = true;
    if (Scheduler* work = Services().scheduler) work->CancelAll(this);
    if (awoken_) OnDestroy();
    MarkDead();
}

// Falls back to an empty set of services outside a scene. The getters below dereference their
// pointer directly, so call them only where the service exists.
const SceneServices& Component::Services() const {
    static const SceneServices kNone;
    Scene* scene = node_ ? node_->GetScene() : nullptr;
    return scene != nullptr ? scene->Services() : kNone;
}

Clock& Component::GetClock() const {
    return *Services().clock;
}

Scheduler& Component::GetScheduler() const {
    return *Services().scheduler;
}

TweenManager& Component::Tweens() const {
    return *Services().tweens;
}

Screen& Component::GetScreen() const {
    return *Services().screen;
}

Input& Component::GetInput() const {
    return *Services().input;
}

EventSystem& Component::GetEvents() const {
    return *Services().events;
}

KeyValueStore& Component::GetStore() const {
    return *Services().store;
}

AudioMixer& Component::GetMixer() const {
    return *Services().mixer;
}

void Component::Post(float seconds, std::function<void()> run) {
    GetScheduler().Post(this, Wait::Seconds(seconds), std::move(run), true);
}

void Component::PostUnscaled(float seconds, std::function<void()> run) {
    GetScheduler().Post(this, Wait::UnscaledSeconds(seconds), std::move(run), true);
}

void Component::PostNextFrame(std::function<void()> run) {
    GetScheduler().Post(this, Wait::NextFrame(), std::move(run), true);
}

void Component::StartRoutine(std::function<Wait()> step) {
    GetScheduler().StartRoutine(this, std::move(step));
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> run) {
    GetScheduler().Invoke(this, name, seconds, std::move(run));
}

void Component::CancelInvoke(const std::string& name) {
    GetScheduler().CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    GetScheduler().CancelInvokes(this);
}

bool Component::IsInvoking(const std::string& name) const {
    return GetScheduler().IsInvoking(this, name);
}

}  // namespace pf
