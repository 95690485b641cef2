/*
 * Completes the short form of the event call with an empty text.
 */
#include "game/bridge/IVeltraBridge.h"

namespace gg::Veltra {

void IVeltraBridge::AppAnaly(const std::string& category) {
    AppAnaly(category, std::string());
}

}  // namespace gg::Veltra
