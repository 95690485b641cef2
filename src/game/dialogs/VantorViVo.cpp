/*
 * Passes each button press to the bridge as one analytics event; the mail button uses the
 * two-argument call, the others share Analy.
 */
#include "game/dialogs/VantorViVo.h"

#include <string>

#include "game/bridge/VeltraBridge.h"
#include "platform/core/Screen.h"

namespace gg {

void VantorViVo::Start() {
    const std::string& id = GetScreen().AppIdentifier();
    // The button reference is tested before use, because the scene may leave it unset.
    if (id.ends_with(OPPO_SUFFIX) && btnMore) btnMore->GetNode()->SetActive(true);
}

void VantorViVo::OnBtnMail() {
    Veltra::VeltraBridge::Plat()->AppAnaly("email", std::string());
}

void VantorViVo::OnBtnPrivacy() {
    Analy("privacy");
}

void VantorViVo::OnBtnTermService() {
    Analy("term_of_service");
}

void VantorViVo::OnBtnMore() {
    Analy("more");
}

void VantorViVo::OnCADPA() {
    Analy("cadpa");
}

void VantorViVo::Analy(const char* category) {
    Veltra::VeltraBridge::Plat()->AppAnaly(category);
}

}  // namespace gg
