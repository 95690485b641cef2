/*
 * Draws each quest row from the stored progress and claim state, and pays a finished quest out
 * once. Nothing is cached: rows are read again when the dialog is shown and whenever the quest
 * manager reports a change, so the listener added in OnEnable must go again in OnDisable. A click
 * on an unfinished row closes the dialog; on a finished one it stores the claim, grants the coins
 * and redraws the row before the award dialog opens.
 */
#include "game/progression/QuestDlg.h"

#include <algorithm>

#include "game/framework/PreferenceBatch.h"
#include "game/framework/ResVeltra.h"
#include "game/framework/ToggleImage.h"
#include "game/framework/UIButton.h"
#include "game/progression/AwardDlg.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

pf::Graphic::Material GreyMaterial() {
    return ResVeltra::Ins ? ResVeltra::Ins->spmGray : pf::Graphic::Material::Grey;
}

}  // namespace

// Takes a row, not a quest id, and must agree with QuestMgr::TargetOf: row 3 is quest 4, and both
// give 5. If they differed, the red dot and the claim button would disagree.
int QuestDlg::GetTotal(int index) {
    if (index == 2) return 2;
    if (index == 3) return 5;
    return 3;
}

void QuestDlg::OnShown() {
    UIDialog::OnShown();
    DrawRows();
}

void QuestDlg::DrawRows() {
    for (int index = 0; index < ROWS; ++index) SetProgress(index, index + 1);
}

pf::Node* QuestDlg::Row(int index) const {
    return items[size_t(index)].Get();
}

void QuestDlg::SetProgress(int index, int id) {
    pf::Node* row = Row(index);
    int total = GetTotal(index);
    int progress = StoragePuzzle::QuestProgressGet(id);
    // Stored progress runs on past the target, so 7 videos out of 5 still draw as "5/5" with a
    // full bar.
    int shown = std::min(progress, total);
    DrawCount(row, shown, total);
    DrawButton(row, StoragePuzzle::QuestStateGet(id) == 1, progress >= total);
}

void QuestDlg::DrawCount(pf::Node* row, int shown, int total) {
    pf::Node* box = row->GetChild(ROW_PROGRESS);
    pf::Image* bar =
        box && box->GetChild(0) ? box->GetChild(0)->GetComponent<pf::Image>() : nullptr;
    pf::Text* text = box && box->GetChild(1) ? box->GetChild(1)->GetComponent<pf::Text>() : nullptr;
    if (bar == nullptr || text == nullptr) {
        pf::Log::Error("QuestDlg: row '" + row->Name() + "' lacks its progress bar or label");
        return;
    }
    // The casts keep the fraction: 2 of 3 fills about 0.67, where integer division would give 0.
    // GetTotal returns 2, 3 or 5, so the divisor is not zero.
    bar->SetFillAmount(float(shown) / float(total));
    text->SetText(std::to_string(shown) + "/" + std::to_string(total));
}

void QuestDlg::DrawButton(pf::Node* row, bool claimed, bool done) {
    pf::Node* node = row->GetChild(ROW_BUTTON);
    auto* button = node ? node->GetComponent<UIButton>() : nullptr;
    auto* image = node ? node->GetComponent<pf::Image>() : nullptr;
    if (button == nullptr || image == nullptr) {
        pf::Log::Error("QuestDlg: row '" + row->Name() + "' lacks its claim button");
        return;
    }
    // Tested before `done`, because a claimed quest normally still has its full progress and would
    // otherwise offer the claim again.
    if (claimed) {
        button->SetText(TEXT_CLAIMED);
        button->SetInteractable(false);
        image->SetMaterial(GreyMaterial());
        return;
    }
    // Undoes the grey and the disabling of an earlier draw; the daily reset turns a claimed row
    // back into an open one.
    image->SetMaterial(pf::Graphic::Material::Default);
    button->SetInteractable(true);
    if (auto* toggle = node->GetComponent<ToggleImage>()) toggle->SetIsOn(done);
    button->SetText(done ? TEXT_CLAIM : TEXT_GO);
}

void QuestDlg::OnItemClick(int index) {
    if (!IsShowing() || index < 0 || index >= ROWS) return;
    int id = index + 1;
    if (StoragePuzzle::QuestProgressGet(id) < GetTotal(index)) {
        Dismiss();
        return;
    }
    // A claimed row's button is disabled; a stray click must not pay twice.
    if (StoragePuzzle::QuestStateGet(id) == 1) return;
    AwardDlg::Prize prize;
    {
        // The claim mark and the coins are written within one batch, which ends before anything is
        // drawn. The prize is declared outside so that it outlives the batch.
        PreferenceBatch batch;
        StoragePuzzle::QuestStateSet(id, 1);
        prize = AwardDlg::Grant(AwardDlg::FROM_QUEST, AwardDlg::TYPE_COIN, QUEST_COINS);
    }
    SetProgress(index, id);
    AwardDlg::Present(prize);
}

void QuestDlg::Dismiss() {
    UIDialog::Dismiss();
    // A claim does not touch the red dot itself; the dot is brought up to date here, when the
    // dialog closes.
    QuestMgr::Ins->CheckTipQuest();
}

void QuestDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(*this, height, CONTENT_HEIGHT);
}

void QuestDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
    // Progress made while the dialog is open (a doubled prize's video) shows at once.
    questListener_ = QuestMgr::Ins->onQuestChanged.AddListener(this, [this] { DrawRows(); });
}

void QuestDlg::OnDisable() {
    ExtNativeAd::Hide(this, AD_SCENE);
    // The manager clears Ins when it is destroyed, which can come before this dialog is disabled.
    if (QuestMgr::Ins != nullptr) QuestMgr::Ins->onQuestChanged.RemoveListener(questListener_);
    questListener_ = 0;
}

}  // namespace gg
