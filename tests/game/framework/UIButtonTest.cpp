/*
 * Drives one button through pointer presses and interactable changes, then checks the tints of its
 * graphics, the clips recorded by the mixer and the caption's text. The fixture puts a face on the
 * button's node, a caption and an icon below it, and one inactive child, and the tests read their
 * results from those shared pointers. Tints fade over time, so simulated time has to pass before
 * colours are compared.
 */
#include <vector>

#include "game/framework/ResVeltra.h"
#include "game/framework/UIButton.h"
#include "platform/ui/Text.h"
#include "tests/game/framework/UIFixture.h"

namespace gg {
namespace {

using test::ExpectColorNear;

class UIButtonTest : public test::UIFixture {
  protected:
    // The base set-up comes first because it makes the canvas under which UINode places nodes that
    // have no given parent.
    void SetUp() override {
        UIFixture::SetUp();
        CreateMgr();
        res = runtime.scene.CreateNode("ResVeltra")->AddComponent<ResVeltra>();
        res->sMenu = Clip("sounds/menu", 0.2f);
        pf::Node* node = UINode("btn");
        face = node->AddComponent<pf::Image>();
        button = node->AddComponent<UIButton>();
        caption = UINode("label", {200, 100}, node)->AddComponent<pf::Text>();
        icon = ImageNode("icon", node);
        pf::Image* hidden = ImageNode("hidden", node);
        // Inactive but still a child, so the press test can show that the tint skips it and leaves
        // it white.
        hidden->GetNode()->SetActive(false);
        hiddenImage = hidden;
        button->label = caption;
        button->icon = icon->GetNode();
    }
    // Runs 0.3 s of simulated time so that a started fade has ended; comparing sooner could read a
    // colour between two states.
    void Settle() { RunSeconds(0.3f); }

    ResVeltra* res = nullptr;
    UIButton* button = nullptr;
    pf::Image* face = nullptr;
    pf::Text* caption = nullptr;
    pf::Image* icon = nullptr;
    pf::Image* hiddenImage = nullptr;
};

TEST_F(UIButtonTest, APressTintsTheButtonAndEveryActiveGraphicBelowIt) {
    const pf::Color pressed = button->colors.pressedColor;
    Press();
    // Press has run one frame by now, and the caption must still be fading rather than set at
    // once.
    EXPECT_TRUE(caption->IsFadingTint());
    Settle();
    for (pf::Graphic* g : std::vector<pf::Graphic*>{face, caption, icon}) {
        ExpectColorNear(g->Tint(), pressed);
    }
    ExpectColorNear(hiddenImage->Tint(), pf::Color::White());

    Release();
    Settle();
    // After the release the button stays selected, so the graphics go to the selected colour and
    // not to the normal one.
    for (pf::Graphic* g : std::vector<pf::Graphic*>{face, caption, icon}) {
        ExpectColorNear(g->Tint(), button->colors.selectedColor);
    }
}

TEST_F(UIButtonTest, ItemsOrColorChildChooseWhatIsTinted) {
    struct Case {
        const char* name;
        bool colorChild;
        bool onlyIcon;
        bool captionTinted;
        bool iconTinted;
    };
    // In the last row the icon is listed in items yet stays white: colorChild off wins over the
    // list. The face is tinted in all three rows.
    const Case cases[] = {
        {"all below", true, false, true, true},
        {"items", true, true, false, true},
        {"colorChild off", false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->colorChild = c.colorChild;
        button->items.clear();
        if (c.onlyIcon) button->items.emplace_back(icon);
        button->SetInteractable(false);
        Settle();
        const pf::Color disabled = button->colors.disabledColor;
        ExpectColorNear(face->Tint(), disabled);
        ExpectColorNear(caption->Tint(), c.captionTinted ? disabled : pf::Color::White());
        ExpectColorNear(icon->Tint(), c.iconTinted ? disabled : pf::Color::White());
        button->SetInteractable(true);
        Settle();
        // Back to white, or a tint left by this case could pass for one of the next case.
        for (pf::Graphic* g : std::vector<pf::Graphic*>{face, caption, icon})
            g->SetTint({1, 1, 1, 1});
    }
}

TEST_F(UIButtonTest, ChildTintsIgnoreTheColourMultiplier) {
    // At 0.5 a scaled tint would differ from disabledColor, so matching it in full shows that the
    // multiplier is not applied.
    button->colors.colorMultiplier = 0.5f;
    button->items.emplace_back(caption);
    button->SetInteractable(false);
    Settle();
    ExpectColorNear(caption->Tint(), button->colors.disabledColor);
}

TEST_F(UIButtonTest, EveryPressPlaysTheButtonsSoundOrTheMenuClick) {
    struct Case {
        const char* name;
        bool ownClip;
        bool isSound;
        bool interactable;
        const char* played;  // null: nothing
    };
    // A button that is not interactable still sounds; only isSound set to false silences it.
    const Case cases[] = {
        {"own clip", true, true, true, "sounds/own"},
        {"menu click fallback", false, true, true, "sounds/menu"},
        {"not interactable", true, true, false, "sounds/own"},
        {"sound off", true, false, true, nullptr},
    };
    auto own = Clip("sounds/own", 0.2f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mixer().ClearHistory();
        button->clip = c.ownClip ? own : nullptr;
        button->isSound = c.isSound;
        button->SetInteractable(c.interactable);
        Press();
        Release();
        if (c.played == nullptr) {
            EXPECT_TRUE(Mixer().History().empty());
            continue;
        }
        // One entry after both press and release: the release adds no second sound.
        ASSERT_EQ(Mixer().History().size(), 1u);
        EXPECT_EQ(Mixer().History()[0].clip, c.played);
        EXPECT_TRUE(Mixer().History()[0].oneShot);
    }
}

TEST_F(UIButtonTest, SetTextNeedsALabel) {
    button->SetText("Play");
    EXPECT_EQ(caption->GetText(), "Play");
    // Without a label the call must do nothing, so the old caption keeps "Play".
    button->label = nullptr;
    button->SetText("Again");
    EXPECT_EQ(caption->GetText(), "Play");
}

}  // namespace
}  // namespace gg
