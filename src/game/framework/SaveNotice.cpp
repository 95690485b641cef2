#include "game/framework/SaveNotice.h"

#include "game/bridge/VeltraBridge.h"
#include "platform/store/KeyValueStore.h"

namespace gg {

void SaveNotice::Start() {
    pf::KeyValueStore& store = GetStore();
    // A store that could not save from the start (another game holds the folder) is told now.
    Tell(store.Problem());
    store.SetProblemListener([this](pf::KeyValueStore::SaveProblem problem) { Tell(problem); });
}

void SaveNotice::OnDestroy() {
    if (pf::KeyValueStore* store = Services().store) store->SetProblemListener(nullptr);
}

void SaveNotice::Tell(pf::KeyValueStore::SaveProblem problem) {
    using Problem = pf::KeyValueStore::SaveProblem;
    // Once a session: a disk that keeps failing and recovering is not worth a toast each time.
    if (problem == Problem::None || told_) return;
    Veltra::IVeltraBridge* plat = Veltra::VeltraBridge::Plat();
    if (plat == nullptr) return;
    told_ = true;
    plat->AppToast(problem == Problem::InUseElsewhere ? kInUseToast : kCannotSaveToast, 0);
}

}  // namespace gg
