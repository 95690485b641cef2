// What the game asks of the native host SDK. Every operation is
// fire-and-forget: results come back later as host messages to VeltraBridge.
// An ad request parks its result actions in the bridge before it leaves.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace gg::Veltra {

class IVeltraBridge {
  public:
    // No arguments; an empty action is "none".
    using Action = std::function<void()>;

    virtual ~IVeltraBridge() = default;
    IVeltraBridge(const IVeltraBridge&) = delete;
    IVeltraBridge& operator=(const IVeltraBridge&) = delete;

    virtual void AppLogoOver() = 0;
    virtual void AppGameExit() = 0;
    virtual void AppToast(const std::string& content, int time) = 0;
    // json may be none: it then travels as null.
    virtual void AppAnaly(const std::string& category, const std::optional<std::string>& json) = 0;
    virtual void AdInterstitialShow(const std::string& Scene, Action okCB, Action failCB) = 0;
    virtual void AdRewardShow(const std::string& Scene, const std::string& Portal, Action okCB,
                              Action failCB) = 0;
    virtual void AdNativeShow(const std::string& Scene) = 0;
    virtual void AdNativeHide(const std::string& Scene) = 0;

    // The event without a JSON text: sends the empty text, not none.
    void AppAnaly(const std::string& category);

  protected:
    IVeltraBridge() = default;
};

}  // namespace gg::Veltra
