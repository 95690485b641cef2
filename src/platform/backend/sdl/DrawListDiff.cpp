/*
 * Walks two draw lists in step, pairing items by owner, and adds the bounds of whatever differs to
 * the damage region.
 */
#include "platform/backend/sdl/DrawListDiff.h"

#include <algorithm>

#include "platform/backend/sdl/DamageRegion.h"
#include "platform/backend/sdl/DrawList.h"

namespace pf {

void DrawListDiff::Collect(const DrawList& before, const DrawList& after, DamageRegion& out) {
    const auto& old = before.Items();
    const auto& now = after.Items();
    size_t i = 0, j = 0;
    while (i < now.size()) {
        if (j < old.size() && now[i].owner == old[j].owner) {
            if (!after.SameDrawing(now[i], before, old[j])) {
                out.Add(old[j].bounds);
                out.Add(now[i].bounds);
            }
            ++i;
            ++j;
            continue;
        }
        // With old owners A, B, C and new owners A, C, the search for C finds it one past B; B's
        // bounds are damaged, and the next pass compares C with C.
        size_t limit = std::min(old.size(), j + size_t(kLookAhead));
        size_t found = j;
        while (found < limit && old[found].owner != now[i].owner) ++found;
        if (found < limit) {
            // The items before the match went away.
            for (; j < found; ++j) out.Add(old[j].bounds);
        } else {
            out.Add(now[i].bounds);
            ++i;
        }
    }
    for (; j < old.size(); ++j) out.Add(old[j].bounds);
}

}  // namespace pf
