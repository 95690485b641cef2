/*
 * Plays one clip at a time on a node: each update moves the time on, poses the node, then fires
 * the events that were passed. The entry clip, triggers and follow-ups all start through Play,
 * which gives every playback a new playId_. Event handlers run in the middle of Advance and may
 * start another clip or destroy the animator, so a false result from Dispatch travels up through
 * FireEvents and makes Advance return without touching its members.
 */
#include "platform/ui/Animator.h"

#include <cmath>
#include <cstdint>

#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IAnimationEventHandler.h"

namespace pf {
namespace {

constexpr int kMaxWrapsPerUpdate = 64;
const std::string kNoClip;

}  // namespace

int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // FNV-1a over the bytes; the cast keeps characters above 127 from being sign-extended into the
    // hash.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
}

void Animator::AddClip(AnimationClip clip) {
    int index = IndexOf(clip.Name());
    if (index >= 0) {
        *clips_[index] = std::move(clip);
        return;
    }
    // Each clip has its own allocation, so the reference Advance holds stays valid when a handler
    // adds a clip and the vector grows.
    clips_.push_back(std::make_unique<AnimationClip>(std::move(clip)));
}

int Animator::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->Name() == name) return int(i);
    }
    return -1;
}

void Animator::SetNext(std::string from, std::string to) {
    for (Follow& f : follows_) {
        if (f.from == from) {
            f.to = std::move(to);
            return;
        }
    }
    follows_.push_back({std::move(from), std::move(to)});
}

void Animator::AddTrigger(std::string trigger, std::string clip) {
    int id = StringToHash(trigger);
    for (Trigger& t : triggers_) {
        if (t.id == id) {
            t.clip = std::move(clip);
            return;
        }
    }
    triggers_.push_back({id, std::move(trigger), std::move(clip)});
}

void Animator::SetTrigger(std::string_view trigger) {
    if (IsActiveAndEnabled() && !FireTrigger(StringToHash(trigger))) {
        Log::Error("Animator: '" + Name() + "' has no trigger '" + std::string(trigger) +
                   "'; add it with AddTrigger");
    }
}

void Animator::SetTrigger(int id) {
    if (IsActiveAndEnabled() && !FireTrigger(id)) {
        Log::Error("Animator: '" + Name() + "' has no trigger with id " + std::to_string(id) +
                   "; add it with AddTrigger");
    }
}

bool Animator::FireTrigger(int id) {
    for (const Trigger& t : triggers_) {
        if (t.id != id) continue;
        // A clip that has ended and holds its last pose counts as not playing, so its trigger
        // starts it again.
        if (!IsPlaying() || CurrentClip() != t.clip) Play(t.clip);
        return true;
    }
    return false;
}

void Animator::Play(std::string_view clip) {
    int index = IndexOf(clip);
    if (index < 0) {
        Log::Error("Animator: '" + Name() + "' has no clip '" + std::string(clip) + "'");
        return;
    }
    current_ = index;
    time_ = 0;
    // Below zero, so that an event at time 0 still fires, in the next Advance rather than here.
    eventsUpTo_ = -1;
    finished_ = false;
    ++playId_;
    ApplyPose(*clips_[index], 0);
}

const std::string& Animator::CurrentClip() const {
    return current_ < 0 ? kNoClip : clips_[current_]->Name();
}

void Animator::OnEnable() {
    current_ = -1;
    finished_ = false;
    if (!entryClip.empty()) Play(entryClip);
}

void Animator::Update() {
    const Clock& clock = GetClock();
    Advance(updateMode == UpdateMode::UnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void Animator::Advance(float seconds) {
    if (!IsPlaying()) return;
    const AnimationClip& clip = *clips_[current_];
    float duration = clip.Duration();
    // fmax also turns a NaN into 0, and a negative speed holds the clip still rather than playing
    // it backwards.
    time_ += std::fmax(0.0f, seconds * speed);
    int wraps = 0;
    while (clip.Loop() && duration > 0 && time_ >= duration) {
        // Fires what is left of the loop before leaving it: at 2.5 s, a 1 s clip passes here twice
        // and goes on at 0.5.
        if (!FireEvents(clip, eventsUpTo_, duration)) return;
        eventsUpTo_ = -1;
        // On the 64th wrap the remaining whole loops are dropped at once, and their events do not
        // fire.
        time_ = ++wraps < kMaxWrapsPerUpdate ? time_ - duration : std::fmod(time_, duration);
    }
    bool ended = !clip.Loop() && time_ >= duration;
    if (ended) time_ = duration;
    ApplyPose(clip, time_);
    if (!FireEvents(clip, eventsUpTo_, time_)) return;
    // Must follow the check above: a handler that called Play has already reset this field for the
    // new playback.
    eventsUpTo_ = time_;
    if (ended) {
        // Set before the follow-up, because Play clears it again.
        finished_ = true;
        PlayFollowUp(clip.Name());
    }
}

// Fires the events in (from, to]; false when a handler stopped this playback.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    for (size_t i = 0; i < clip.Events().size(); ++i) {
        const AnimationClip::Event& e = clip.Events()[i];
        // The open lower bound keeps an event from firing twice: with steps (0.2, 0.5] and (0.5,
        // 0.8], one at 0.5 belongs to the first.
        if (e.time <= from || e.time > to) continue;
        if (!Dispatch(AnimationClip::Event(e))) return false;
    }
    return true;
}

bool Animator::Dispatch(const AnimationClip::Event& event) {
    Weak<Animator> self(this);
    unsigned id = playId_;
    Weak<Node> owner(GetNode());
    for (size_t i = 0; owner && i < owner->Components().size(); ++i) {
        Component* c = owner->Components()[i].get();
        auto* handler = ComponentAs<IAnimationEventHandler>(c);
        if (handler && c->IsActiveAndEnabled())
            handler->OnAnimationEvent(event.name, event.intParameter);
    }
    // The remaining components still get the event after a handler starts another clip, but
    // onEvent does not.
    if (self && self->IsActiveAndEnabled() && self->playId_ == id) {
        onEvent.Invoke(event.name, event.intParameter);
    }
    return self && self->IsActiveAndEnabled() && self->playId_ == id;
}

void Animator::PlayFollowUp(const std::string& finished) {
    for (const Follow& f : follows_) {
        if (f.from == finished) {
            Play(f.to);
            return;
        }
    }
}

void Animator::ApplyPose(const AnimationClip& clip, float time) {
    Vec3 scale = node().LocalScale();
    // Starts at zero, while scale and rotation start at the node's own values, so a clip without
    // offset tracks takes back the offset of the previous one.
    Vec2 offset;
    float rotation = node().LocalRotationZ();
    for (const AnimationClip::Track& track : clip.Tracks()) {
        float v = AnimationClip::Sample(track, time);
        switch (track.property) {
            case AnimationClip::Property::Scale:
                scale.x = scale.y = v;
                break;
            case AnimationClip::Property::ScaleX:
                scale.x = v;
                break;
            case AnimationClip::Property::ScaleY:
                scale.y = v;
                break;
            case AnimationClip::Property::Alpha:
                SetGroupAlpha(v);
                break;
            case AnimationClip::Property::OffsetX:
                offset.x = v;
                break;
            case AnimationClip::Property::OffsetY:
                offset.y = v;
                break;
            case AnimationClip::Property::RotationZ:
                rotation = v;
                break;
        }
    }
    if (!(scale == node().LocalScale())) node().SetLocalScale(scale);
    if (rotation != node().LocalRotationZ()) node().SetLocalRotationZ(rotation);
    ApplyOffset(offset);
}

// The offset rides on top of the laid-out position, so layout changes made
// while a clip plays are kept.
void Animator::ApplyOffset(Vec2 offset) {
    if (offset == appliedOffset_) return;
    // When the offset goes from 10 to 4, a node at x = 110 moves to 104, and its laid-out x of 100
    // is kept.
    Vec3 p = node().LocalPosition();
    node().SetLocalPosition(
        {p.x - appliedOffset_.x + offset.x, p.y - appliedOffset_.y + offset.y, p.z});
    appliedOffset_ = offset;
}

void Animator::SetGroupAlpha(float alpha) {
    if (auto* group = GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
        return;
    }
    if (reportedNoGroup_) return;
    // Poses are applied at every update, so the error is logged once per animator.
    reportedNoGroup_ = true;
    Log::Error("Animator: a clip on '" + Name() + "' animates alpha but the node has no " +
               "CanvasGroup; add one");
}

}  // namespace pf
