// Random fractions from the one shared generator.
#pragma once

namespace gg {

class CommUtil {
  public:
    // Uniform in [0, 1], both ends included.
    static float Random();
    // A uniform index into n entries: floor(r * n) kept within 0 to n - 1.
    static int RandomIndex(int n);
};

}  // namespace gg
