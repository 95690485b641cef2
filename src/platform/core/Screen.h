// Device screen facts and settings: size in pixels, safe area (origin at the
// bottom-left), the sleep timeout and the application identifier.
#pragma once

#include <string>

#include "platform/core/Rect.h"

namespace pf {

class Screen {
  public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);

    // The whole window unless a notch is simulated.
    Rect SafeArea() const;
    void SetSafeAreaInsets(float left, float bottom, float right, float top);

    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    const std::string& AppIdentifier() const { return appIdentifier_; }
    void SetAppIdentifier(std::string id) { appIdentifier_ = std::move(id); }

  private:
    int width_ = 720;
    int height_ = 1280;
    float insetLeft_ = 0, insetBottom_ = 0, insetRight_ = 0, insetTop_ = 0;
    int sleepTimeout_ = kSystemSetting;
    std::string appIdentifier_ = "com.gemgrid.desktop";
};

}  // namespace pf
