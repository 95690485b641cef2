/*
 * Stores coin changes through StoragePuzzle, while shown_ holds the figure the label was last sent
 * to.
 */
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
    shown_ = StoragePuzzle::CoinGet();
    if (label) label->SetText(std::to_string(shown_));
}

void CoinMgr::Add(int delta) {
    Deposit(delta);
    ShowBalance();
}

void CoinMgr::Deposit(int delta) {
    StoragePuzzle::CoinAdd(delta);
}

void CoinMgr::ShowBalance() {
    int now = StoragePuzzle::CoinGet();
    if (label) ExtUI::AnimScore(label.Get(), shown_, now, kCountSeconds);
    // Several deposits become one count: with 100 shown, deposits of 20 and 30 run the label from
    // 100 to 150.
    shown_ = now;
}

}  // namespace gg
