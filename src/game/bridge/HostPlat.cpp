/*
 * Hands out the platform object and logs when there is none. The caller still gets the null
 * pointer and must test it.
 */
#include "game/bridge/HostPlat.h"

#include <string>

#include "game/bridge/VeltraBridge.h"
#include "platform/core/Log.h"

namespace gg::Veltra {

IVeltraBridge* HostPlat::For(std::string_view caller, std::string_view call) {
    IVeltraBridge* plat = VeltraBridge::Plat();
    if (plat == nullptr) {
        pf::Log::Error(std::string(caller) + ": no VeltraBridge in the scene; " +
                       std::string(call) + " not sent");
    }
    return plat;
}

}  // namespace gg::Veltra
