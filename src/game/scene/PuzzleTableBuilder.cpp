/*
 * Builds the score panel: a top bar with the buttons and scores, and a layer of score effects
 * above it. Build creates the PuzzleTable component first, because both helpers write their nodes
 * into its fields and bind the buttons to its methods. The bar is made before the effects, so the
 * effects draw over it. The effects rest at zero alpha with their nodes left active.
 */
#include "game/scene/PuzzleTableBuilder.h"

#include <string>

#include "game/framework/ToggleImage.h"
#include "game/framework/UIButton.h"
#include "game/panel/PuzzleTable.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

using Handler = void (PuzzleTable::*)();

constexpr pf::Vec2 kPraiseSize{440, 180};

// An icon button named after its handler; the click sound is the button's.
UIButton* IconButton(pf::Node& bar, const std::string& name, float x, pf::SpriteRef sprite,
                     PuzzleTable& table, Handler handler) {
    float s = PuzzleTableBuilder::kButtonSize;
    pf::Node* node = ExtTemplate::Child(&bar, name, {x, 0}, {s, s});
    pf::Image* image = ExtTemplate::AddImage(node, std::move(sprite));
    // The icon is the button's touch surface, so it has to be a raycast target.
    image->SetRaycastTarget(true);
    auto* button = node->AddComponent<UIButton>();
    button->SetTargetGraphic(image);
    // The table is captured by reference, which refers to the component itself and not to this
    // function's parameter. The handler is a local copy and must be captured by value.
    button->onClick.AddListener(&table, [&table, handler] { (table.*handler)(); });
    return button;
}

pf::Text* Label(pf::Node& parent, const std::string& name, pf::Vec2 at, pf::Vec2 size, int fontSize,
                pf::Color color = {1, 1, 1, 1}) {
    // The "0" is a starting text.
    return ExtTemplate::AddText(ExtTemplate::Child(&parent, name, at, size), "0", fontSize, color);
}

}  // namespace

std::unique_ptr<pf::Node> PuzzleTableBuilder::Build(pf::SpriteRegistry& sprites) {
    auto root = std::make_unique<pf::Node>("PuzzleTable");
    root->MakeRect().Stretch();
    auto* table = root->AddComponent<PuzzleTable>();
    BuildTopBar(*root, sprites, *table);
    BuildScoreTips(*root, sprites, *table);
    return root;
}

pf::Node* PuzzleTableBuilder::BuildTopBar(pf::Node& root, pf::SpriteRegistry& sprites,
                                          PuzzleTable& table) {
    pf::Node* bar = root.CreateChild("tranTop");
    pf::RectTransform& rect = bar->MakeRect();
    // The anchors span the parent's top edge and the pivot is the bar's own top, so a size delta
    // of (0, 160) means the parent's full width and a height of 160. Position 0 is flush with the
    // top, and a negative y moves the bar down.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, kBarHeight});
    rect.SetAnchoredPosition({0, 0});
    bar->AddComponent<pf::CanvasGroup>();

    // At x = -320 with a size of 80 the button ends at -360, exactly the edge of a 720-wide
    // parent; the restart button mirrors it on the right.
    IconButton(*bar, "OnBtnPause", -320, sprites.Find("icon_pause"), table,
               &PuzzleTable::OnBtnPause);
    UIButton* sound = IconButton(*bar, "btnSound", -230, sprites.Find("icon_sound_on"), table,
                                 &PuzzleTable::OnBtnSound);
    // Sits on the node that carries the icon's image. The icon starts with the same sprite as the
    // open state.
    table.btnSound = sound->GetNode()->AddComponent<ToggleImage>();
    table.btnSound->open = sprites.Find("icon_sound_on");
    table.btnSound->close = sprites.Find("icon_sound_off");
    BuildScores(*bar, sprites, table);
    IconButton(*bar, "OnBtnReset", 320, sprites.Find("icon_restart"), table,
               &PuzzleTable::OnBtnReset);
    return bar;
}

// The best score in a pill above the current one, both centred.
void PuzzleTableBuilder::BuildScores(pf::Node& bar, pf::SpriteRegistry& sprites,
                                     PuzzleTable& table) {
    pf::Node* best = ExtTemplate::Child(&bar, "best", {0, 44}, {180, 52});
    ExtTemplate::AddImage(best, sprites.Find("pill_dark"), true);
    ExtTemplate::AddImage(ExtTemplate::Child(best, "icon", {-62, 0}, {44, 44}),
                          sprites.Find("icon_best"));
    // The icon covers -84 to -40 and the label -38 to 82, so both fit inside the pill's 90 units
    // to either side.
    table.lblBest = Label(*best, "lblBest", {22, 0}, {120, 48}, 30, ExtTemplate::kGold);
    table.lblScore = Label(bar, "lblScore", {0, -22}, {200, 84}, 64);
}

pf::Node* PuzzleTableBuilder::BuildScoreTips(pf::Node& root, pf::SpriteRegistry& sprites,
                                             PuzzleTable& table) {
    pf::Node* layer = root.CreateChild("scoreTipLayer");
    layer->MakeRect().Stretch();
    table.scoreTipLayer = layer;
    table.scoreTipScore = Label(*layer, "scoreTipScore", {}, {240, 90}, 64, ExtTemplate::kGold);
    table.scoreTipScore->SetAlpha(0);
    for (int i = 0; i < 3; ++i) {
        std::string index = std::to_string(i);
        pf::Node* node = ExtTemplate::Child(layer, "scoreTipText" + index, {}, kPraiseSize);
        // Hung from its top edge: placed below the bonus number, it grows
        // downwards and never covers it.
        node->Rect()->SetPivot({0.5f, 1});
        // Praise i is stored at index i of scoreTipText and shows sprite "praise_i", so the loop
        // order ties the index to the picture.
        pf::Image* praise = ExtTemplate::AddImage(node, sprites.Find("praise_" + index));
        praise->SetAlpha(0);
        table.scoreTipText.push_back(praise);
    }
    // Last in the layer, so it draws over the bonus and the praise.
    table.scoreFly = Label(*layer, "scoreFly", {}, {200, 70}, 48);
    table.scoreFly->SetAlpha(0);
    return layer;
}

}  // namespace gg
