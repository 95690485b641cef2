// One entry of a sequence's timeline: a nested tween or sequence, or a
// callback (a zero-length item). Internal to the tween engine.
#pragma once

#include <functional>

namespace pf {

class TweenSlot;

struct SequenceItem {
    float start = 0;             // seconds from the start of one loop of the sequence
    float span = 0;              // a nested tween's delay + duration * loops; 0 for a callback
    TweenSlot* child = nullptr;  // owned by the sequence; null for a callback
    std::function<void()> callback;
    bool done = false;  // reached its end (or fired) in the current loop
};

}  // namespace pf
