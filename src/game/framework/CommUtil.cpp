/*
 * Draws random fractions and turns them into list indexes.
 */
#include "game/framework/CommUtil.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace gg {

float CommUtil::Random() {
    return pf::Random::Value();
}

int CommUtil::RandomIndex(int n) {
    if (n <= 0) return 0;
    // A draw of exactly 1 with n = 3 gives 3, which the clamp brings back to 2.
    return std::clamp(int(Random() * float(n)), 0, n - 1);
}

}  // namespace gg
