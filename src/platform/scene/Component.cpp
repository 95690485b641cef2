#include "platform/scene/Component.h"

#include "platform/Runtime.h"
#include "platform/scene/Scene.h"

namespace pf {

Component::~Component() {
    if (activeIndex_ >= 0 && node_ && node_->GetScene()) node_->GetScene()->Unregister(this);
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
        if (destroyed_ || !node_->ActiveInHierarchy()) return;
    }
    bool shouldLive = enabled_ && node_->ActiveInHierarchy();
    Scene* scene = node_->GetScene();
    if (shouldLive && !live_) {
        live_ = true;
        if (scene) scene->Register(this);
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        if (scene) scene->Unregister(this);
        if (!nodeActive && Runtime::Current()) Runtime::Current()->scheduler.StopRoutines(this);
        OnDisable();
    }
}

void Component::RunAwake() {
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
    destroyed_ = true;
    if (Runtime::Current()) Runtime::Current()->scheduler.CancelAll(this);
    if (awoken_) OnDestroy();
    MarkDead();
}

void Component::Post(float seconds, std::function<void()> run) {
    Runtime::Current()->scheduler.Post(this, Wait::Seconds(seconds), std::move(run), true);
}

void Component::PostUnscaled(float seconds, std::function<void()> run) {
    Runtime::Current()->scheduler.Post(this, Wait::UnscaledSeconds(seconds), std::move(run), true);
}

void Component::PostNextFrame(std::function<void()> run) {
    Runtime::Current()->scheduler.Post(this, Wait::NextFrame(), std::move(run), true);
}

void Component::StartRoutine(std::function<Wait()> step) {
    Runtime::Current()->scheduler.StartRoutine(this, std::move(step));
}

void Component::StopAllRoutines() {
    Runtime::Current()->scheduler.StopRoutines(this);
}

void Component::Invoke(const std::string& name, float seconds, std::function<void()> run) {
    Runtime::Current()->scheduler.Invoke(this, name, seconds, std::move(run));
}

void Component::CancelInvoke(const std::string& name) {
    Runtime::Current()->scheduler.CancelInvoke(this, name);
}

void Component::CancelInvoke() {
    Runtime::Current()->scheduler.CancelInvokes(this);
}

bool Component::IsInvoking(const std::string& name) const {
    return Runtime::Current()->scheduler.IsInvoking(this, name);
}

}  // namespace pf
