// A small animation clip: keyframed tracks of node properties, a duration,
// looping, and named events at given times. A plain value built in code
// (scene data), played by an Animator.
//
// Tracks: local scale (x and y together, or one axis), the canvas group alpha
// of the node, an offset added to the node's laid-out local position, and the
// z rotation. Between two keys the value follows the earlier key's easing;
// before the first key and after the last the value holds.
#pragma once

#include <string>
#include <vector>

namespace pf {

class AnimationClip {
  public:
    enum class Property { Scale, ScaleX, ScaleY, Alpha, OffsetX, OffsetY, RotationZ };
    enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, SineInOut, Step };

    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear;  // towards the next key
    };
    struct Track {
        Property property;
        std::vector<Key> keys;  // sorted by time
    };
    struct Event {
        float time = 0;
        std::string name;
        int intParameter = 0;
    };

    explicit AnimationClip(std::string name = {}, float duration = 0, bool loop = false)
        : name_(std::move(name)), duration_(duration), loop_(loop) {}

    AnimationClip& AddKey(Property property, float time, float value, Ease ease = Ease::Linear);
    AnimationClip& AddEvent(float time, std::string name, int intParameter = 0);
    // An event at the clip's end (its duration at the time of the call).
    AnimationClip& AddEndEvent(std::string name, int intParameter = 0) {
        return AddEvent(Duration(), std::move(name), intParameter);
    }

    const std::string& Name() const { return name_; }
    // The set duration, stretched to cover every key and event.
    float Duration() const;
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<Event>& Events() const { return events_; }

    static float Sample(const Track& track, float time);
    static float Evaluate(Ease ease, float t);

  private:
    std::string name_;
    float duration_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<Event> events_;
};

}  // namespace pf
