// A small animation state controller: named clips, an entry clip played from
// its start whenever the animator becomes enabled and active, follow-ups
// (entry -> looping idle), and named triggers that start a clip from any
// other (SetTrigger("AnimExit") -> the exit clip).
//
// Clip events fire when playback reaches their time, in the animator's update:
// first to every IAnimationEventHandler on the node, then to onEvent. A
// handler may deactivate or destroy the node; the animator stops there.
// A non-looping clip holds its last pose when it ends unless a follow-up is set.
// Advances in Update on game time, or on unscaled time with UnscaledTime.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/UIEvent.h"

namespace pf {

class Animator : public Component {
  public:
    enum class UpdateMode { Normal, UnscaledTime };

    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;
    std::string entryClip;
    UIEvent<const std::string&, int> onEvent;

    // Replaces a clip of the same name.
    void AddClip(AnimationClip clip);
    // When `from` ends (it must not loop), `to` starts.
    void SetNext(std::string from, std::string to);
    // SetTrigger(trigger) starts `clip` from its beginning, unless it is
    // already playing.
    void AddTrigger(std::string trigger, std::string clip);

    static int StringToHash(std::string_view name);
    // Ignored while the animator is not active and enabled; an unknown
    // trigger is logged.
    void SetTrigger(std::string_view trigger);
    void SetTrigger(int id);

    // Starts a clip from its beginning, posing the node at once.
    void Play(std::string_view clip);
    // The playing (or last finished) clip's name, or "".
    const std::string& CurrentClip() const;
    float CurrentTime() const { return time_; }
    bool IsPlaying() const { return current_ >= 0 && !finished_; }

    void OnEnable() override;
    void Update() override;

  private:
    struct Trigger {
        int id;
        std::string name;
        std::string clip;
    };
    struct Follow {
        std::string from;
        std::string to;
    };

    int IndexOf(std::string_view name) const;
    bool FireTrigger(int id);
    void Advance(float seconds);
    bool FireEvents(const AnimationClip& clip, float from, float to);
    bool Dispatch(const AnimationClip::Event& event);
    void ApplyPose(const AnimationClip& clip, float time);
    void ApplyOffset(Vec2 offset);
    void SetGroupAlpha(float alpha);
    void PlayFollowUp(const std::string& finished);

    std::vector<std::unique_ptr<AnimationClip>> clips_;
    std::vector<Trigger> triggers_;
    std::vector<Follow> follows_;
    int current_ = -1;
    float time_ = 0;
    float eventsUpTo_ = -1;  // events at or before this time have fired
    bool finished_ = false;
    unsigned playId_ = 0;
    Vec2 appliedOffset_;
    bool reportedNoGroup_ = false;
};

}  // namespace pf
