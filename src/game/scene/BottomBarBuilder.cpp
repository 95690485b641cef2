/*
 * Assembles the bottom bar: the wheel and quest buttons, the coin display, the award bar and the
 * two power-ups. The bar node is made first because everything else is attached to it, including
 * the quest manager, which needs the red dots of both round buttons. The managers only get their
 * display parts here; none of them is started. The bar owns the nodes, and the pointers returned
 * are valid as long as it lives.
 */
#include "game/scene/BottomBarBuilder.h"

#include <string>

#include "game/framework/UIButton.h"
#include "game/panel/PuzzleProp.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/CoinMgr.h"
#include "game/progression/QuestMgr.h"
#include "game/scene/ExtTemplate.h"
#include "game/scene/PropButtonBuilder.h"
#include "game/scene/SceneLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

using L = SceneLayout;
using Handler = void (PuzzleTable::*)();

// Centred at 36, 36 on its button, the dot covers 19 to 53 on both axes, the upper right corner.
constexpr float kDotSide = 34;
// From the award bar's centre.
constexpr pf::Vec2 kPercentAt{197, 45};
// Centred at height 45, the label reaches down to 30. The 56 high marker rides on the bar's middle
// line and reaches up to 28, so the two stay 2 apart.
constexpr pf::Vec2 kPercentSize{110, 30};
constexpr pf::Vec2 kDotAt{36, 36};

// A round icon button named after its handler, with a caption across its
// foot and a hidden red dot; returns the dot.
pf::Image* RoundButton(pf::Node& bar, const std::string& name, pf::Vec2 at, pf::SpriteRef sprite,
                       const std::string& caption, PuzzleTable& table, Handler handler) {
    pf::Node* node = ExtTemplate::Child(&bar, name, at, L::kRoundButton);
    pf::Image* image = ExtTemplate::AddImage(node, std::move(sprite));
    // The image is what takes the presses for the button.
    image->SetRaycastTarget(true);
    auto* button = node->AddComponent<UIButton>();
    button->SetTargetGraphic(image);
    // The table is captured by reference and must outlive this listener; the handler is a member
    // pointer, copied into it.
    button->onClick.AddListener(&table, [&table, handler] { (table.*handler)(); });
    pf::Node* label = ExtTemplate::Child(node, "caption", {0, -40}, {110, 34});
    button->label = ExtTemplate::AddText(label, caption, 24);
    // Any name but "OnBtnWheel" gives the quest dot's name, so a third button would need its own
    // case.
    std::string dotName = name == "OnBtnWheel" ? "redTipWheel" : "redTipQuest";
    pf::Node* dot = ExtTemplate::Child(node, dotName, kDotAt, {kDotSide, kDotSide});
    // Without a sprite for now; BuildRoundButtons gives both dots the same one once the buttons
    // exist.
    pf::Image* red = ExtTemplate::AddImage(dot, nullptr);
    // Hiding works on the node, just as the quest manager switches the dot on and off later.
    dot->SetActive(false);
    return red;
}

// Power-ups sit at the tray's sides, above the bar's own rectangle.
PuzzleProp* AddProp(pf::Node& bar, pf::SpriteRegistry& sprites, bool isHammer) {
    // The bar takes over the built node; the pointer returned by AddProp is only borrowed.
    pf::Node* node = bar.AddChild(PropButtonBuilder::Build(sprites, isHammer));
    node->Rect()->SetAnchoredPosition(isHammer ? L::kHammerAt : L::kRefreshAt);
    return node->GetComponent<PuzzleProp>();
}

}  // namespace

BottomBarBuilder::Parts BottomBarBuilder::Build(pf::Node& content, pf::SpriteRegistry& sprites,
                                                PuzzleTable& table) {
    Parts parts;
    parts.bar = BuildBar(content);
    BuildRoundButtons(*parts.bar, sprites, table);
    BuildCoins(*parts.bar, sprites);
    BuildAwardBar(*parts.bar, sprites);
    parts.hammer = AddProp(*parts.bar, sprites, true);
    parts.refresh = AddProp(*parts.bar, sprites, false);
    return parts;
}

pf::Node* BottomBarBuilder::BuildBar(pf::Node& content) {
    pf::Node* bar = content.CreateChild("tranBottom");
    pf::RectTransform& rect = bar->MakeRect();
    // Anchored to both lower corners: a width delta of 0 makes the bar exactly as wide as its
    // parent, on any screen.
    rect.SetAnchors({0, 0}, {1, 0});
    // With the pivot on the lower edge, the y position set below is the height of the bar's foot,
    // whatever the bar's height.
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, L::kBottomBarHeight});
    rect.SetAnchoredPosition({0, L::kBottomBarShownY});
    // Lets the whole bar be faded as one.
    bar->AddComponent<pf::CanvasGroup>();
    return bar;
}

void BottomBarBuilder::BuildRoundButtons(pf::Node& bar, pf::SpriteRegistry& sprites,
                                         PuzzleTable& table) {
    auto* quests = bar.AddComponent<QuestMgr>();
    pf::SpriteRef dot = sprites.Find("red_dot");
    quests->redTipWheel = RoundButton(bar, "OnBtnWheel", L::kWheelAt, sprites.Find("icon_wheel"),
                                      "转盘", table, &PuzzleTable::OnBtnWheel);
    quests->redTipQuest = RoundButton(bar, "OnBtnQuest", L::kQuestAt, sprites.Find("icon_quest"),
                                      "任务", table, &PuzzleTable::OnBtnQuest);
    quests->redTipWheel->SetSprite(dot);
    quests->redTipQuest->SetSprite(dot);
}

void BottomBarBuilder::BuildCoins(pf::Node& bar, pf::SpriteRegistry& sprites) {
    pf::Node* node = ExtTemplate::Child(&bar, "CoinMgr", L::kCoinAt, L::kCoinSize);
    ExtTemplate::AddImage(node, sprites.Find("pill_dark"), true);
    // The coin is 8 taller than its pill and so stands out by 4 above and below: a pill 50 high
    // would get a coin of 58.
    float side = L::kCoinSize.y + 8;
    // Half the pill to the left and half the coin back would align the left edges; the further 6
    // lets the coin overhang the pill.
    pf::Node* icon =
        ExtTemplate::Child(node, "icon", {-L::kCoinSize.x / 2 + side / 2 - 6, 0}, {side, side});
    ExtTemplate::AddImage(icon, sprites.Find("icon_coin"));
    // Shifted right by nearly half the coin, which centres the number in the space the coin leaves
    // free.
    pf::Node* label = ExtTemplate::Child(node, "label", {side / 2 - 4, 0}, {110, 44});
    auto* coins = node->AddComponent<CoinMgr>();
    coins->label = ExtTemplate::AddText(label, "0", 30, ExtTemplate::kGold);
}

void BottomBarBuilder::BuildAwardBar(pf::Node& bar, pf::SpriteRegistry& sprites) {
    // The pivot at the left end: the marker's local x runs along the bar.
    pf::Node* node = ExtTemplate::Child(&bar, "AwardMgr", L::kAwardBarAt, L::kAwardBarSize);
    node->Rect()->SetPivot({0, 0.5f});
    ExtTemplate::AddImage(node, sprites.Find("award_bar_bg"), true);
    // Leaves a rim of 6 at each end and 5 above and below, where the background shows round the
    // fill.
    pf::Vec2 inner = L::kAwardBarSize - pf::Vec2{12, 10};
    pf::Image* fill = ExtTemplate::AddImage(ExtTemplate::Child(node, "bar", {}, inner),
                                            sprites.Find("award_bar_fill"));
    // The fill amount acts on a filled image, so the type is set along with the direction. Growing
    // from the left matches the way the marker travels.
    fill->SetType(pf::Image::Type::Filled);
    fill->SetFillMethod(pf::Image::FillMethod::Horizontal);
    fill->SetFillOrigin(pf::Image::kFillOriginLeft);
    fill->SetFillAmount(0);
    pf::Node* marker = ExtTemplate::Child(node, "icon", {}, {56, 56});
    // Starts at the low end of its ride, to match the empty fill.
    marker->SetLocalPosition({AwardMgr::MARKER_MIN_X, 0, 0});
    auto* award = node->AddComponent<AwardMgr>();
    award->bar = fill;
    award->icon = ExtTemplate::AddImage(marker, sprites.Find("award_bar_marker"));
    // Above the bar's right end, clear of the marker's whole ride and of the
    // coins in the middle: over the bar the marker would cover it.
    pf::Node* label = ExtTemplate::Child(node, "label", kPercentAt, kPercentSize);
    award->label = ExtTemplate::AddText(label, "0%", 26);
    // Keeps the percent sign in place while the number grows from "0%" to more digits.
    award->label->SetAlignment(pf::Text::Alignment::MiddleRight);
}

}  // namespace gg
