// The quest dialog: the four daily quests in rows 0 to 3 (row = id - 1),
// each with its progress capped at the target and a claim button that
// closes the dialog while unfinished, claims 500 coins once finished, and
// stays grey once claimed.
//
// Row node layout, by child index: 3 the progress (its child 0 a filled bar
// image, child 1 the "{0}/{1}" label); 5 the claim button (UIButton with a
// ToggleImage and an Image on the same node).
#pragma once

#include <array>
#include <string>

#include "game/framework/UIDialog.h"
#include "platform/scene/Weak.h"

namespace gg {

class QuestDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "QuestDlg"; }

    static constexpr int ROWS = 4;
    static constexpr int ROW_PROGRESS = 3;
    static constexpr int ROW_BUTTON = 5;
    static constexpr int QUEST_COINS = 500;
    static constexpr const char* AD_SCENE = "Quest";
    static constexpr float CONTENT_HEIGHT = 701;

    static constexpr const char* TEXT_CLAIMED = "已领取";
    static constexpr const char* TEXT_GO = "去完成";
    static constexpr const char* TEXT_CLAIM = "领取";

    // Scene setting: the row nodes, in row order.
    std::array<pf::Weak<pf::Node>, ROWS> items;

    void OnShown() override;
    // Draws row `index` for quest `id`.
    void SetProgress(int index, int id);
    // The claim button of row `index`.
    void OnItemClick(int index);
    void Dismiss() override;
    void OnAdNativeShow(const std::string& scene, int width, int height);

    void OnEnable() override;
    void OnDisable() override;

    // The target of a row: 2 for row 2, 5 for row 3, 3 otherwise.
    static int GetTotal(int index);

  private:
    void DrawRows();
    pf::Node* Row(int index) const;
    void DrawCount(pf::Node* row, int shown, int total);
    void DrawButton(pf::Node* row, bool claimed, bool done);

    int questListener_ = 0;
};

}  // namespace gg
