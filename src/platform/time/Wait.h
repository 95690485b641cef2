// What a routine waits for before its next step.
#pragma once

namespace pf {

struct Wait {
    enum class Kind { Done, Frame, Seconds, UnscaledSeconds };
    Kind kind = Kind::Done;
    float seconds = 0;

    static constexpr Wait Done() { return {Kind::Done, 0}; }
    static constexpr Wait NextFrame() { return {Kind::Frame, 0}; }
    static constexpr Wait Seconds(float s) { return {Kind::Seconds, s}; }
    static constexpr Wait UnscaledSeconds(float s) { return {Kind::UnscaledSeconds, s}; }
};

}  // namespace pf
