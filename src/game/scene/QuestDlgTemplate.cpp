/*
 * Builds the quest dialog: a framed panel with one row per quest, a footer and a closing cross.
 * Build opens the frame and stores each finished row in the dialog's items, through which QuestDlg
 * later reaches the row's parts by child index. The sprites come from one Art, so the rows share
 * them. Names, icons, captions and click handlers are all tied to the row index.
 */
#include "game/scene/QuestDlgTemplate.h"

#include <string>

#include "game/framework/ToggleImage.h"
#include "game/framework/UIButton.h"
#include "game/progression/QuestDlg.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

constexpr float kRowWidth = 540;
constexpr float kRowHeight = 108;
// Rows are centred at 178, 58, -62 and -182; the step of 120 leaves 12 units between rows 108
// high.
constexpr float kFirstRowY = 178;
constexpr float kRowStep = 120;

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          close(s.Find("btn_close")),
          row(s.Find("panel_inner")),
          barBg(s.Find("quest_bar_bg")),
          barFill(s.Find("quest_bar_fill")),
          coin(s.Find("icon_coin")),
          open(s.Find("btn_yellow")),
          closed(s.Find("btn_green")),
          icons{s.Find("icon_hammer"), s.Find("icon_refresh"), s.Find("icon_revive"),
                s.Find("icon_video")} {}
    DialogKit::FrameArt frame;
    pf::SpriteRef close, row, barBg, barFill, coin, open, closed;
    // Indexed by row, so QuestDlg::ROWS must not exceed the four entries, and their order must
    // match CAPTIONS.
    std::array<pf::SpriteRef, 4> icons;
};

void AddProgress(pf::Node* row, const Art& art) {
    pf::Node* progress = ExtTemplate::Child(row, "progress", {-60, -22}, {230, 28});
    ExtTemplate::AddImage(progress, art.barBg, true);
    // Four units smaller than its background on every side, which leaves a visible rim.
    pf::Image* bar =
        ExtTemplate::AddImage(ExtTemplate::Child(progress, "bar", {0, 0}, {222, 20}), art.barFill);
    // Progress is shown through the fill amount, so the node keeps its size; 0 is empty and 1 is
    // full.
    bar->SetType(pf::Image::Type::Filled);
    bar->SetFillAmount(0);
    ExtTemplate::AddText(ExtTemplate::Child(progress, "text", {0, 0}, {230, 28}), "0/0", 20);
}

void AddReward(pf::Node* row, const Art& art) {
    pf::Node* reward = ExtTemplate::Child(row, "reward", {92, 0}, {80, 90});
    ExtTemplate::AddImage(ExtTemplate::Child(reward, "icon", {0, 14}, {52, 52}), art.coin);
    ExtTemplate::AddText(ExtTemplate::Child(reward, "label", {0, -28}, {80, 30}),
                         std::to_string(QuestDlg::QUEST_COINS), 22, ExtTemplate::kGold);
}

void AddClaim(pf::Node* row, const Art& art, QuestDlg* dlg, int index) {
    pf::Node* claim =
        ExtTemplate::Child(row, "OnItemClick" + std::to_string(index), {196, 0}, {132, 72});
    // The index is captured by value, so each row's button reports its own row. The starting image
    // is the closed one, matching the toggle set up below.
    ExtTemplate::AddButton(claim, art.closed, QuestDlg::TEXT_GO, 26)
        ->onClick.AddListener(dlg, [dlg, index] { dlg->OnItemClick(index); });
    auto* toggle = claim->AddComponent<ToggleImage>();
    toggle->open = art.open;
    toggle->close = art.closed;
}

// Children in the order QuestDlg reads them by index.
pf::Node* BuildRow(pf::Node* content, const Art& art, QuestDlg* dlg, int index) {
    float y = kFirstRowY - kRowStep * float(index);
    pf::Node* row = ExtTemplate::Child(content, "item" + std::to_string(index), {0, y},
                                       {kRowWidth, kRowHeight});
    // Child indices: 0 background, 1 icon, 2 caption, 3 progress, 4 reward, 5 claim button. The
    // background comes first so that the rest draws over it. Across the row, the icon ends at
    // -176, caption and progress cover -175 to 55, and the button runs from 130 to 262, inside the
    // edge at 270.
    ExtTemplate::AddImage(ExtTemplate::Child(row, "bg", {0, 0}, {kRowWidth, kRowHeight}), art.row,
                          true);
    ExtTemplate::AddImage(ExtTemplate::Child(row, "icon", {-218, 0}, {84, 84}),
                          art.icons[size_t(index)]);
    ExtTemplate::AddText(ExtTemplate::Child(row, "caption", {-60, 20}, {230, 40}),
                         QuestDlgTemplate::CAPTIONS[size_t(index)], 26)
        ->SetAlignment(pf::Text::Alignment::MiddleLeft);
    AddProgress(row, art);
    AddReward(row, art);
    AddClaim(row, art, dlg, index);
    return row;
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] = DialogKit::Open<QuestDlg>(art.frame, QuestDlg::CONTENT_HEIGHT,
                                                          QuestDlgTemplate::TEXT_TITLE, 322);
    // The items array must hold at least ROWS entries, as each row is written straight to its
    // index.
    for (int i = 0; i < QuestDlg::ROWS; ++i) dlg->items[size_t(i)] = BuildRow(content, art, dlg, i);
    ExtTemplate::AddText(ExtTemplate::Child(content, "footer", {0, -300}, {520, 40}),
                         QuestDlgTemplate::TEXT_FOOTER, 22, {0.75f, 0.8f, 1, 1});
    DialogKit::DismissCross(content, {262, 314}, art.close, dlg);
    // The move is needed because root is a structured binding holding a unique_ptr, which cannot
    // be copied.
    return std::move(root);
}

}  // namespace

QuestDlgTemplate::QuestDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<QuestDlg>(sprites, Build)) {}

}  // namespace gg
