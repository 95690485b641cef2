/*
 * Checks a Button on a canvas through pointer events sent at screen points: its selection state,
 * the tint on its Image and the number of clicks. The fixture lays a small button over a large
 * background, with one point on the button and one beside it. Tints fade over time, so most tests
 * let them settle before they compare. Two tests walk a table of steps in which a step starts from
 * what the steps before it left behind, so their order can't be changed freely.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UIFixture.h"

namespace pf::test {
namespace {

using State = Selectable::SelectionState;
// Red tint expected for Pressed and for Disabled alike, so the state check is what tells those two
// apart.
constexpr float kPressed = 0.78f;
// Shared in the same way by Selected and Highlighted.
constexpr float kLight = 0.96f;

class ButtonTest : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Made before the button: where the two overlap, the later sibling gets the hits.
        background = Box("background", {0, 0}, {720, 1280});
        Node* node = Box("button", {0, 0}, {200, 100});
        // The halved green and blue show whether a tint multiplies the image's colour or replaces
        // it.
        node->GetComponent<Image>()->SetColor({1, 0.5f, 0.5f, 1});
        button = node->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        RunFrames(1);
    }
    Image* ButtonImage() { return button->GetNode()->GetComponent<Image>(); }
    // Settles every fade.
    void Settle() { RunFrames(10, 0.02f); }

    Node* background = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    // These initializers run when the fixture is constructed, before SetUp has made the boxes, so
    // Screen has to work without them. The second point lies 300 units above the centre: outside
    // the button, which reaches 50 up, but still on the background.
    Vec2 on = Screen({0, 0});
    Vec2 off = Screen({0, 300});
};

TEST_F(ButtonTest, StatesFollowPointerSelectionAndInteractabilityInPriorityOrder) {
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        float tint;
    };
    // Sliding off doesn't end the press: coming back shows Pressed again and the release counts as
    // a click. Pressed hides Selected, and Disabled hides Pressed. Disabling drops the selection
    // but not the press, so Pressed returns once the button is interactable again.
    const Step steps[] = {
        {"idle", [] {}, State::Normal, 1},
        {"pressed", [this] { runtime.events.PointerDown(on); }, State::Pressed, kPressed},
        {"slid off: selected, no longer pressed", [this] { runtime.events.PointerMove(off); },
         State::Selected, kLight},
        {"back on", [this] { runtime.events.PointerMove(on); }, State::Pressed, kPressed},
        {"released over it: clicked, stays selected", [this] { runtime.events.PointerUp(on); },
         State::Selected, kLight},
        {"press elsewhere deselects", [this] { runtime.events.PointerDown(off); }, State::Normal,
         1},
        {"finger slides over it: highlighted", [this] { runtime.events.PointerMove(on); },
         State::Highlighted, kLight},
        {"lifted: no click, it was pressed elsewhere", [this] { runtime.events.PointerUp(on); },
         State::Normal, 1},
        {"pressed again", [this] { runtime.events.PointerDown(on); }, State::Pressed, kPressed},
        {"disabled beats pressed", [this] { button->SetInteractable(false); }, State::Disabled,
         kPressed},
        {"interactable again, still down", [this] { button->SetInteractable(true); },
         State::Pressed, kPressed},
        {"released: selection went with the disabling", [this] { runtime.events.PointerUp(on); },
         State::Normal, 1},
    };
    for (const Step& step : steps) {
        step.act();
        Settle();
        EXPECT_EQ(button->CurrentState(), step.state) << step.what;
        EXPECT_NEAR(ButtonImage()->Tint().r, step.tint, 1e-5f) << step.what;
    }
    // One click from the first release over the button, one from the last, which counts although
    // the button was disabled for a while during that press.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ButtonImage()->GetColor(), (Color{1, 0.5f, 0.5f, 1})) << "own colour untouched";
}

TEST_F(ButtonTest, TintFadesOverATenthOfASecondOfUnscaledTime) {
    runtime.clock.SetTimeScale(0);
    runtime.events.PointerDown(on);
    // The fade starts with the press itself, so 0.05 s of its 0.1 s gives (1 + 0.78) / 2 = 0.89
    // although game time stands still.
    RunFrames(1, 0.05f);
    EXPECT_NEAR(ButtonImage()->Tint().r, (1 + kPressed) / 2, 1e-4f) << "half way";
    RunFrames(1, 0.05f);
    EXPECT_NEAR(ButtonImage()->Tint().r, kPressed, 1e-5f);
    EXPECT_FALSE(ButtonImage()->IsFadingTint());

    // Red is 1 x 0.78 and green 0.5 x 0.78 = 0.39.
    Color drawn = ButtonImage()->EffectiveColor();
    EXPECT_NEAR(drawn.r, kPressed, 1e-5f);
    EXPECT_NEAR(drawn.g, 0.5f * kPressed, 1e-5f) << "the tint multiplies the image's colour";
}

TEST_F(ButtonTest, DisabledTintIncludesAlphaAndTheMultiplier) {
    button->colors.colorMultiplier = 1.25f;
    button->SetInteractable(false);
    Settle();
    Color tint = ButtonImage()->Tint();
    // The multiplier applies to alpha as well: 0.78 x 1.25 = 0.975 and 0.5 x 1.25 = 0.625.
    EXPECT_NEAR(tint.r, 0.78f * 1.25f, 1e-5f);
    EXPECT_NEAR(tint.a, 0.5f * 1.25f, 1e-5f);
}

TEST_F(ButtonTest, CanvasGroupAboveDisablesWithoutNotice) {
    background->AddComponent<CanvasGroup>();
    button->GetNode()->SetParent(background, false);
    // Nothing is called on the button itself; its state has to follow from the group above it.
    background->GetComponent<CanvasGroup>()->SetInteractable(false);
    Settle();
    EXPECT_EQ(button->CurrentState(), State::Disabled);
    Tap(on);
    EXPECT_EQ(clicks, 0);
}

// Selectables skip their ancestor walk while no group anywhere denies
// interaction; that shortcut must follow every group that starts or stops
// denying, including one that goes with its node.
TEST_F(ButtonTest, CanvasGroupInteractionFollowsEveryChangeOfAnyGroup) {
    auto* above = background->AddComponent<CanvasGroup>();
    button->GetNode()->SetParent(background, false);
    Node* elsewhere = Box("elsewhere", {0, 400}, {100, 100});
    auto* unrelated = elsewhere->AddComponent<CanvasGroup>();
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
    };
    // When the group elsewhere goes, the one above still denies, so the shortcut may not take one
    // departure for the end of all denials. From that step on, elsewhere and unrelated dangle and
    // no later step may use them.
    const Step steps[] = {
        {"a group elsewhere denies", [&] { unrelated->SetInteractable(false); }, State::Normal},
        {"the group above denies too", [&] { above->SetInteractable(false); }, State::Disabled},
        {"denied twice counts once", [&] { above->SetInteractable(false); }, State::Disabled},
        {"the group elsewhere goes with its node", [&] { Node::Destroy(elsewhere); },
         State::Disabled},
        {"the group above allows again", [&] { above->SetInteractable(true); }, State::Normal},
        {"and denies again", [&] { above->SetInteractable(false); }, State::Disabled},
        {"disabled, it no longer counts", [&] { above->SetEnabled(false); }, State::Normal},
    };
    for (const Step& step : steps) {
        step.act();
        Settle();
        EXPECT_EQ(button->CurrentState(), step.state) << step.what;
    }
    // The group still denies from the step before last, so enabling it is enough to block the
    // button again.
    above->SetEnabled(true);
    Settle();
    Tap(on);
    EXPECT_EQ(clicks, 0) << "denied by the group above";
}

TEST_F(ButtonTest, QueuedInputClicksThroughTheFrameLoop) {
    runtime.QueueInput({InputEvent::Type::PointerDown, on});
    RunFrames(1);
    EXPECT_EQ(button->CurrentState(), State::Pressed);
    EXPECT_TRUE(runtime.events.IsPointerDown());
    // The shift is about 3.6 pixels, too short to start a drag and still on the button, so the
    // release clicks. Both events are handled in the one frame that follows.
    runtime.QueueInput({InputEvent::Type::PointerMove, on + Vec2{3, 2}});
    runtime.QueueInput({InputEvent::Type::PointerUp, on + Vec2{3, 2}});
    EXPECT_EQ(clicks, 0) << "input waits for the next frame";
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(runtime.events.IsPointerDown());
}

TEST_F(ButtonTest, ListenerMayDestroyTheButton) {
    // Added after the fixture's counting listener, so the click is counted before the button goes.
    // From then on the button pointer dangles, which is why the check searches under the canvas
    // node.
    button->onClick.AddListener([this] { Node::DestroyImmediate(button->GetNode()); });
    Tap(on);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(canvas->GetNode()->Find("button"), nullptr);
    // Lands on the place where the button was and must not reach it any more.
    Tap(on);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace pf::test
