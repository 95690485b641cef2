/*
 * Builds a clip from keys and events kept in time order, and computes a track's value at a given
 * time. Duration and Sample depend on that order: one takes the last entry as the latest, the
 * other scans for the first key later than the requested time. Sample turns the position between
 * two keys into a fraction and shapes it with Evaluate, which maps the clip's easings to the tween
 * engine's.
 */
#include "platform/ui/AnimationClip.h"

#include <algorithm>

#include "platform/tween/Easing.h"

namespace pf {

AnimationClip& AnimationClip::AddKey(Property property, float time, float value, Ease ease) {
    auto track = std::find_if(tracks_.begin(), tracks_.end(),
                              [property](const Track& t) { return t.property == property; });
    if (track == tracks_.end()) {
        tracks_.push_back({property, {}});
        track = tracks_.end() - 1;
    }
    auto& keys = track->keys;
    // Inserting after keys of equal time keeps the order of the calls, which allows a jump: with 1
    // and then 2 both at 0.5, after an earlier key, the value runs to 1 and is 2 from 0.5 on.
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
    keys.insert(at, Key{time, value, ease});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name, int intParameter) {
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    events_.insert(at, Event{time, std::move(name), intParameter});
    return *this;
}

float AnimationClip::Duration() const {
    float d = std::max(0.0f, duration_);
    for (const Track& t : tracks_) {
        if (!t.keys.empty()) d = std::max(d, t.keys.back().time);
    }
    if (!events_.empty()) d = std::max(d, events_.back().time);
    return d;
}

float AnimationClip::Sample(const Track& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (time >= b.time) continue;
        const Key& a = keys[i - 1];
        float span = b.time - a.time;
        float t = span > 0 ? (time - a.time) / span : 1;
        // Linear keys of 10 at 1 s and 20 at 3 s give t = 0.25 and a value of 12.5 at 1.5 s.
        return a.value + (b.value - a.value) * Evaluate(a.ease, t);
    }
    return keys.back().value;
}

float AnimationClip::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return Easing::Evaluate(pf::Ease::Linear, t);
        case Ease::QuadIn:
            return Easing::Evaluate(pf::Ease::InQuad, t);
        case Ease::QuadOut:
            return Easing::Evaluate(pf::Ease::OutQuad, t);
        case Ease::QuadInOut:
            return Easing::Evaluate(pf::Ease::InOutQuad, t);
        case Ease::CubicIn:
            return Easing::Evaluate(pf::Ease::InCubic, t);
        case Ease::CubicOut:
            return Easing::Evaluate(pf::Ease::OutCubic, t);
        case Ease::SineInOut:
            return Easing::Evaluate(pf::Ease::InOutSine, t);
        case Ease::Step:
            // Holds the earlier key's value until the next key is reached.
            return t < 1 ? 0 : 1;
    }
    // Reached only by a value outside the enum.
    return Easing::Evaluate(pf::Ease::Linear, t);
}

}  // namespace pf
