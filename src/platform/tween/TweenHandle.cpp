/*
 * Turns calls on a handle into reads and writes of the slot behind it. Each method resolves the
 * slot afresh through the manager, so a stale or default handle falls through to a neutral value
 * or does nothing. Delay and loops have the extra condition of TimingIsOpen, while the other
 * setters apply for as long as the slot resolves.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenSlot.h"

namespace pf {
namespace {

// Delay and loops place a tween in its sequence's timeline; they are fixed
// once it plays or has joined one.
bool TimingIsOpen(const TweenSlot& slot, const char* setting) {
    if (!slot.started && slot.parent == nullptr) return true;
    Log::Error(std::string("Tween: ") + setting +
               " set too late; set it before the tween starts or joins a sequence");
    return false;
}

}  // namespace

TweenSlot* TweenHandle::Slot() const {
    return manager_ ? manager_->Resolve(index_, generation_) : nullptr;
}

bool TweenHandle::IsActive() const {
    TweenSlot* slot = Slot();
    // Slot() also resolves a tween that is Completing, so inside its completion callback this is
    // false while Duration, Tag and CompletedLoops still read the slot.
    return slot != nullptr && slot->state == TweenSlot::State::Running;
}

bool TweenHandle::IsSequence() const {
    TweenSlot* slot = Slot();
    return slot != nullptr && slot->IsSequence();
}

bool TweenHandle::IsNested() const {
    TweenSlot* slot = Slot();
    return slot != nullptr && slot->parent != nullptr;
}

float TweenHandle::Duration() const {
    TweenSlot* slot = Slot();
    return slot ? slot->duration : 0;
}

std::int64_t TweenHandle::CompletedLoops() const {
    TweenSlot* slot = Slot();
    return slot ? slot->loop : 0;
}

TweenTag TweenHandle::Tag() const {
    TweenSlot* slot = Slot();
    return slot ? slot->tag : TweenTag();
}

void TweenHandle::Kill(bool complete) {
    TweenSlot* slot = Slot();
    if (slot == nullptr) return;
    if (slot->parent != nullptr) {
        // The parent's timeline keeps pointing at this slot, so it has to live and die with the
        // parent.
        Log::Error("Tween: Kill on a tween that is part of a sequence; kill the sequence instead");
        return;
    }
    manager_->Kill(*slot, complete);
}

void TweenHandle::DoSetEase(Ease ease) {
    if (TweenSlot* slot = Slot()) slot->ease = ease;
}

void TweenHandle::DoSetDelay(float seconds) {
    TweenSlot* slot = Slot();
    if (slot && TimingIsOpen(*slot, "SetDelay")) slot->delay = std::max(0.0f, seconds);
}

void TweenHandle::DoSetLoops(int loops) {
    TweenSlot* slot = Slot();
    // Any negative count is stored as -1 and 0 is raised to 1: -5 becomes -1, 0 becomes 1 and 3
    // stays 3.
    if (slot && TimingIsOpen(*slot, "SetLoops")) slot->loops = loops < 0 ? -1 : std::max(1, loops);
}

void TweenHandle::DoOnComplete(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onComplete = std::move(callback);
}

void TweenHandle::DoOnUpdate(std::function<void()> callback) {
    if (TweenSlot* slot = Slot()) slot->onUpdate = std::move(callback);
}

void TweenHandle::DoSetTag(TweenTag tag) {
    if (TweenSlot* slot = Slot()) slot->tag = tag;
}

void TweenHandle::DoSetTarget(Object* target) {
    // Replaces the target only. On a node tween the node stays as it was, but KillTarget with that
    // node no longer finds the tween.
    if (TweenSlot* slot = Slot()) slot->target = Weak<Object>(target);
}

void TweenHandle::DoSetUpdate(bool unscaled) {
    if (TweenSlot* slot = Slot()) slot->unscaled = unscaled;
}

}  // namespace pf
