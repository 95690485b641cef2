#include "platform/ui/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace pf {

AnimationClip& AnimationClip::AddKey(Property property, float time, float value, Ease ease) {
    auto track = std::find_if(tracks_.begin(), tracks_.end(),
                              [property](const Track& t) { return t.property == property; });
    if (track == tracks_.end()) {
        tracks_.push_back({property, {}});
        track = tracks_.end() - 1;
    }
    auto& keys = track->keys;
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

bool AnimationClip::Animates(Property property) const {
    return std::any_of(tracks_.begin(), tracks_.end(),
                       [property](const Track& t) { return t.property == property; });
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
        return a.value + (b.value - a.value) * Evaluate(a.ease, t);
    }
    return keys.back().value;
}

float AnimationClip::Evaluate(Ease ease, float t) {
    constexpr float kPi = 3.14159265358979323846f;
    t = std::clamp(t, 0.0f, 1.0f);
    float u = 2 * t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return t * t;
        case Ease::QuadOut:
            return -t * (t - 2);
        case Ease::QuadInOut:
            return u < 1 ? u * u / 2 : -((u - 1) * (u - 3) - 1) / 2;
        case Ease::CubicIn:
            return t * t * t;
        case Ease::CubicOut:
            return (t - 1) * (t - 1) * (t - 1) + 1;
        case Ease::SineInOut:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::Step:
            return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace pf
