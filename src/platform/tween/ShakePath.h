// The waypoints of a position shake, as offsets from the start position in
// the xy plane. With N = max(2, floor(vibrato * duration)) segments:
//   - with fade-out segment i lasts (i + 1) / (N (N + 1) / 2) of the shake,
//     without it every segment lasts 1 / N;
//   - the first angle is uniform in [0, 360), each next one is the previous
//     - 180 + uniform[-randomness, randomness] (degrees);
//   - waypoint i lies at magnitude strength - i * strength / N with fade-out
//     (strength throughout without), and the last waypoint is the start;
//   - motion between waypoints is linear.
// Draws come from pf::Random when Build runs. Keeps its storage when rebuilt.
#pragma once

#include <vector>

#include "platform/core/Vec3.h"

namespace pf {

class ShakePath {
  public:
    void Build(float duration, float strength, int vibrato, float randomness, bool fadeOut);
    void Clear() { waypoints_.clear(); }

    int SegmentCount() const { return int(waypoints_.size()); }
    Vec3 Waypoint(int i) const { return waypoints_[size_t(i)]; }
    // Fraction of the whole shake at which segment i ends.
    float SegmentEnd(int i) const;
    // The offset at t in [0, 1] of the whole shake.
    Vec3 Offset(float t) const;

  private:
    std::vector<Vec3> waypoints_;
    bool fadeOut_ = true;
};

}  // namespace pf
