#include "game/progression/CoinMgr.h"

#include <string>

#include "game/framework/ExtUI.h"
#include "game/progression/StoragePuzzle.h"

namespace gg {

void CoinMgr::Awake() {
    Ins = this;
    OnCreate();
}

void CoinMgr::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void CoinMgr::Refresh() {
    if (label) label->SetText(std::to_string(StoragePuzzle::CoinGet()));
}

void CoinMgr::Add(int delta) {
    int old = StoragePuzzle::CoinGet();
    int now = StoragePuzzle::CoinAdd(delta);
    if (label) ExtUI::AnimScore(label.Get(), old, now, kCountSeconds);
}

}  // namespace gg
