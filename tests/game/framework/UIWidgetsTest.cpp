/*
 * Checks small widgets that act on other components: a toggle that swaps a sprite, one that greys
 * images and labels, a caption setter and a panel that follows the screen's safe area. Most tests
 * build their nodes on the fixture's canvas, call the widget directly and read the result from the
 * component it drives. The safe-area test instead changes the simulated screen and runs frames,
 * because that widget updates itself once per frame.
 */
#include <memory>

#include "game/framework/ResVeltra.h"
#include "game/framework/ToggleImage.h"
#include "game/framework/UIAtlas.h"
#include "game/framework/UISafeArea.h"
#include "game/framework/UIToggleGray.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "tests/game/framework/UIFixture.h"

namespace gg {
namespace {

using test::ExpectColorNear;
using Material = pf::Graphic::Material;

// Only the name is set, as the tests compare sprite references and draw nothing.
pf::SpriteRef MakeSprite(const char* name) {
    auto sprite = std::make_shared<pf::Sprite>();
    sprite->name = name;
    return sprite;
}

class UIWidgetsTest : public test::UIFixture {};

TEST_F(UIWidgetsTest, ToggleImageShowsTheStatesSpriteAndHidesWithoutOne) {
    pf::Image* image = ImageNode("sound");
    auto* toggle = image->GetNode()->AddComponent<ToggleImage>();
    // `close` is left unset, so the off state has no sprite to show.
    toggle->open = MakeSprite("on");
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(image->GetSprite(), toggle->open);
    EXPECT_TRUE(image->GetNode()->ActiveSelf());

    // SetOpen changes what is displayed and leaves isOn as SetIsOn stored it. With no sprite for
    // this state the image's node is switched off.
    toggle->SetOpen(false);
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_FALSE(image->GetNode()->ActiveSelf());
    EXPECT_TRUE(toggle->isOn());

    // The toggle sits on the node it switched off, so this call must also work while that node is
    // inactive.
    toggle->SetOpen(true);
    EXPECT_TRUE(image->GetNode()->ActiveSelf());
}

TEST_F(UIWidgetsTest, ToggleImageCanDriveAnImageElsewhere) {
    pf::Image* other = ImageNode("other");
    auto* toggle = UINode("holder")->AddComponent<ToggleImage>();
    // The holder has no image of its own, so the sprite can only reach the one assigned here.
    toggle->img = other;
    toggle->close = MakeSprite("off");
    toggle->SetIsOn(false);
    EXPECT_EQ(other->GetSprite(), toggle->close);
    EXPECT_FALSE(toggle->isOn());
}

class UIToggleGrayTest : public test::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        runtime.scene.CreateNode("ResVeltra")->AddComponent<ResVeltra>();
        icon = ImageNode("icon");
        label = UINode("label")->AddComponent<pf::Text>();
        label->SetColor(kGold);
        outline = label->GetNode()->AddComponent<pf::Outline>();
        plain = UINode("plain")->AddComponent<pf::Text>();
        plain->SetColor(kBlue);
        // Built detached and added to the canvas last, because the label colours are recorded at
        // creation. Attached sooner, the component would find its lists empty.
        auto node = std::make_unique<pf::Node>("gray");
        gray = node->AddComponent<UIToggleGray>();
        gray->images = {icon};
        // The first label has an outline and the second has none, so toggling has to cope with
        // both.
        gray->labels = {label, plain};
        canvasNode->AddChild(std::move(node));
    }
    static constexpr pf::Color kGold{1, 0.8f, 0.1f, 1};
    static constexpr pf::Color kBlue{0.1f, 0.2f, 0.9f, 0.5f};

    pf::Image* icon = nullptr;
    pf::Text* label = nullptr;
    pf::Outline* outline = nullptr;
    pf::Text* plain = nullptr;
    UIToggleGray* gray = nullptr;
};

TEST_F(UIToggleGrayTest, GreyingAndRestoringGivesBackTheColoursOfCreation) {
    // One recorded colour per label, in the order of `labels`.
    ASSERT_EQ(gray->lblColor.size(), 2u);
    label->SetColor(pf::Color::Red());  // later colours are not recorded

    gray->Toggle(false);
    EXPECT_EQ(icon->GetMaterial(), Material::Grey);
    ExpectColorNear(label->GetColor(), pf::Color::White());
    ExpectColorNear(plain->GetColor(), pf::Color::White());
    EXPECT_FALSE(outline->Enabled());

    gray->Toggle(true);
    EXPECT_EQ(icon->GetMaterial(), Material::Default);
    ExpectColorNear(label->GetColor(), kGold);
    ExpectColorNear(plain->GetColor(), kBlue);
    EXPECT_TRUE(outline->Enabled());
}

TEST_F(UIToggleGrayTest, LabelsAddedLaterAreRecordedBeforeToggling) {
    pf::Text* extra = UINode("extra")->AddComponent<pf::Text>();
    extra->SetColor(kBlue);
    // Now there are three labels but two recorded colours. Toggle has to record this one's blue
    // before turning it white, or there would be no blue to restore.
    gray->labels.emplace_back(extra);
    gray->Toggle(false);
    gray->Toggle(true);
    ExpectColorNear(extra->GetColor(), kBlue);
    ExpectColorNear(label->GetColor(), kGold);
}

TEST_F(UIWidgetsTest, AtlasSetTextNeedsALabel) {
    auto* atlas = UINode("coins")->AddComponent<UIAtlas>();
    // No label is set yet, and the call must simply have no effect.
    atlas->SetText("120");
    atlas->label = UINode("lbl")->AddComponent<pf::Text>();
    atlas->SetText("500");
    EXPECT_EQ(atlas->label->GetText(), "500");
}

TEST_F(UIWidgetsTest, SafeAreaAnchorsFollowTheScreensSafeArea) {
    runtime.screen.SetSize(1000, 2000);
    // The insets are left, bottom, right, top: a height of 2000 less 100 and 200 leaves 1700,
    // starting at y = 100.
    runtime.screen.SetSafeAreaInsets(0, 100, 0, 200);
    pf::Node* panel = UINode("panel");
    panel->Rect()->Stretch();
    panel->Rect()->SetOffsetMin({5, 5});
    auto* safe = panel->AddComponent<UISafeArea>();
    RunFrames(1);
    EXPECT_EQ(safe->m_Panel, panel->Rect());
    EXPECT_EQ(safe->m_LastSafeArea, (pf::Rect{0, 100, 1000, 1700}));
    // Anchors are fractions of the screen: 100 / 2000 = 0.05 below and (100 + 1700) / 2000 = 0.9
    // above. The offset of 5 is kept.
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMax().y, 0.9f);
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMax().x, 1);
    EXPECT_FLOAT_EQ(panel->Rect()->OffsetMin().x, 5);

    // Unchanged area: the anchors are left alone.
    panel->Rect()->SetAnchorMin({0.3f, 0.3f});
    RunFrames(3);
    // The hand-set 0.3 would be overwritten if the anchors were worked out anew in each frame.
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMin().x, 0.3f);

    // A rotation changes the area: applied in the next frame.
    runtime.screen.SetSize(2000, 1000);
    runtime.screen.SetSafeAreaInsets(100, 0, 300, 0);
    RunFrames(1);
    EXPECT_EQ(safe->m_LastSafeArea, (pf::Rect{100, 0, 1600, 1000}));
    // 100 / 2000 = 0.05 and (100 + 1600) / 2000 = 0.85. The new area also replaces the hand-set
    // 0.3 on both axes.
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMax().x, 0.85f);
    EXPECT_FLOAT_EQ(panel->Rect()->AnchorMin().y, 0);
}

}  // namespace
}  // namespace gg
