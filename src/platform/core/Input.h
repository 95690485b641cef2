// Keys pressed and released this frame, polled by components in their
// updates (the back key arrives as Escape). Pointer input goes through the
// event system.
#pragma once

#include <array>

namespace pf {

enum class Key { Escape, Count };

class Input {
  public:
    bool GetKeyDown(Key key) const { return down_[int(key)]; }
    bool GetKeyUp(Key key) const { return up_[int(key)]; }
    void PressKey(Key key) { down_[int(key)] = true; }
    void ReleaseKey(Key key) { up_[int(key)] = true; }
    void EndFrame() {
        down_.fill(false);
        up_.fill(false);
    }

  private:
    std::array<bool, int(Key::Count)> down_{};
    std::array<bool, int(Key::Count)> up_{};
};

}  // namespace pf
