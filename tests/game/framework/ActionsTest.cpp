/*
 * Runs animations on a small scene, advances the frames and compares where the nodes, colours and
 * label texts end up. The fixture supplies one node with an image and a separate label node.
 * Tweens are tied to the component they were started on, and the cases about clearing and
 * restarting depend on that. Most checks need the frames to run past the tween's duration first,
 * since a value read earlier is an intermediate one.
 */
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/Actions.h"
#include "game/framework/ExtColor.h"
#include "game/framework/ExtTween.h"
#include "game/framework/ExtUI.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class ActionsTest : public pf::test::RuntimeFixture {
  protected:
    // The z values 3 and 4 differ from what a reset to 0 or 1 would leave, so a two-axis shortcut
    // that overwrites z is noticed.
    void SetUp() override {
        node = runtime.scene.CreateNode("ui");
        node->SetLocalPosition({1, 2, 3});
        node->SetLocalScale({1, 1, 4});
        image = node->AddComponent<pf::Image>();
        label = runtime.scene.CreateNode("label")->AddComponent<pf::Text>();
    }

    // Runs frames until the label stops changing, recording every text it showed.
    std::vector<std::string> RecordLabel(int frames) {
        std::vector<std::string> shown;
        // Runs the full number of frames even when the text has settled. A text is stored when it
        // differs from the one before it, so repeats in a row collapse into one entry.
        for (int i = 0; i < frames; ++i) {
            runtime.Frame(kFrame);
            if (shown.empty() || shown.back() != label->GetText())
                shown.push_back(label->GetText());
        }
        return shown;
    }

    pf::Node* node = nullptr;
    pf::Image* image = nullptr;
    pf::Text* label = nullptr;
};

TEST_F(ActionsTest, ShortcutsReachTheirTargetsKeepingTheOtherAxes) {
    pf::Node* parent = runtime.scene.CreateNode("parent");
    parent->SetLocalPosition({10, 0, 0});
    // With false the node keeps its local position, so its world position becomes (11, 2, 3).
    // Local and world targets now differ by 10 in x, and a shortcut that mixes them up misses its
    // expected value.
    node->SetParent(parent, false);
    auto local = [&] { return node->LocalPosition(); };
    auto world = [&] { return node->WorldPosition(); };
    auto scale = [&] { return node->LocalScale(); };
    struct Case {
        const char* name;
        std::function<pf::Tween()> start;
        std::function<pf::Vec3()> read;
        pf::Vec3 expected;
    };
    // The world move ends at world x 5, which is local x -5 under this parent. The shake has no
    // target: it must return to the world position it started from, (11, 2, 3).
    const Case cases[] = {
        {"moveTo local",
         [&] {
             return Actions::moveTo(image, pf::Vec2{5, 6}, 0.5f, true);
         },
         local,
         {5, 6, 3}},
        {"moveTo world",
         [&] { return Actions::moveTo(image, 5, 6, 0.5f, false); },
         world,
         {5, 6, 3}},
        {"moveToY", [&] { return Actions::moveToY(image, -7, 0.5f); }, local, {1, -7, 3}},
        {"scaleTo", [&] { return Actions::scaleTo(image, 2, 0.5f); }, scale, {2, 2, 4}},
        {"scaleTo xy", [&] { return Actions::scaleTo(image, 2, 3, 0.5f); }, scale, {2, 3, 4}},
        {"ShakePosition",
         [&] { return Actions::ShakePosition(image, 0.5f, 3); },
         world,
         {11, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->SetLocalPosition({1, 2, 3});
        node->SetLocalScale({1, 1, 4});
        pf::Tween tween = c.start();
        // The tag is the instance id of the component, not of its node, so animations of two
        // components on one node can be told apart.
        EXPECT_EQ(tween.Tag().Number(), image->GetInstanceID());
        RunSeconds(0.6f);
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(ActionsTest, AlphaFadesKeepTheColour) {
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    auto* group = node->AddComponent<pf::CanvasGroup>();
    // Both fades run on the same node at once, one through the image's colour and the other
    // through the group, and neither may disturb the other's value.
    Actions::alpha(image, 0.25f, 0.3f);
    Actions::alpha(group, 0.5f, 0.3f);
    RunSeconds(0.4f);
    EXPECT_EQ(image->GetColor(), (pf::Color{0.2f, 0.4f, 0.6f, 0.25f}));
    EXPECT_FLOAT_EQ(group->GetAlpha(), 0.5f);
    ExtColor::SetAlpha(image, 0.75f);
    EXPECT_EQ(image->GetColor(), (pf::Color{0.2f, 0.4f, 0.6f, 0.75f}));
}

TEST_F(ActionsTest, ClearActionsStopsOnlyThatComponentsAnimations) {
    auto* other = node->AddComponent<pf::CanvasGroup>();
    // Clearing with true jumps to the end value 10 and runs the completion callback. With false
    // the node stays where the animation had brought it and the callback is not run.
    for (bool complete : {true, false}) {
        SCOPED_TRACE(complete);
        node->SetLocalPosition({0, 0, 0});
        bool completed = false;
        Actions::sequence(image).Append(Actions::moveTo(image, 10, 0, 1, true)).OnComplete([&] {
            completed = true;
        });
        pf::Tween fade = Actions::alpha(other, 0, 1);
        RunSeconds(0.5f);
        float midway = node->LocalPosition().x;
        // Unless the move is really under way here, stopping it and completing it could not be
        // told apart.
        ASSERT_GT(midway, 0);
        ASSERT_LT(midway, 10);

        ExtTween::ClearActions(image, complete);
        EXPECT_EQ(completed, complete);
        EXPECT_FLOAT_EQ(node->LocalPosition().x, complete ? 10 : midway);
        // More time passes to show that nothing still drives the position after the clear.
        RunSeconds(0.2f);
        EXPECT_FLOAT_EQ(node->LocalPosition().x, complete ? 10 : midway);
        EXPECT_TRUE(fade.IsActive());
        // The fade lasts a second and has run for about 0.7, so it is ended here rather than left
        // to run on into the next pass.
        fade.Kill();
    }
}

TEST_F(ActionsTest, AnimScoreShowsWholeNumbersAndEndsOnLast) {
    ExtUI::AnimScore(label, 0, 100, 1);
    std::vector<std::string> shown = RecordLabel(60);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), "100");
    // Starts below zero so that a first text of "0" passes the ordering check.
    int previous = -1;
    for (const std::string& text : shown) {
        char* end = nullptr;
        long value = std::strtol(text.c_str(), &end, 10);
        // strtol stops at the first character that is not part of a whole number, so a text such
        // as "12.5" would leave the end pointer on the dot.
        EXPECT_EQ(*end, '\0') << text;
        EXPECT_GE(value, previous);
        previous = int(value);
    }
}

TEST_F(ActionsTest, AnimScoreRestartedOnTheSameLabelStartsOver) {
    ExtUI::AnimScore(label, 0, 100, 1);
    RunSeconds(0.5f);
    // The first count has passed 50 by now, so a later text above 20 could come only from that
    // count still writing to the label.
    ASSERT_GT(std::stoi(label->GetText()), 50);
    pf::Sequence second = ExtUI::AnimScore(label, 10, 20, 1);
    RunFrames(1);
    EXPECT_LE(std::stoi(label->GetText()), 20);
    std::vector<std::string> shown = RecordLabel(60);
    for (const std::string& text : shown) EXPECT_LE(std::stoi(text), 20) << text;
    EXPECT_EQ(label->GetText(), "20");
    EXPECT_FALSE(second.IsActive());
}

TEST_F(ActionsTest, AnimScoreCountsWhileTimeStandsStill) {
    // With the time scale at 0 the count can reach 7 only if it runs on unscaled time.
    runtime.clock.SetTimeScale(0);
    ExtUI::AnimScore(label, 0, 7, 0.5f);
    RunSeconds(0.6f);
    EXPECT_EQ(label->GetText(), "7");
}

TEST_F(ActionsTest, LayoutWidthAndHeight) {
    pf::Node* box = runtime.scene.CreateNode("box");
    // A node without a layout rectangle reads as width 0 instead of failing.
    EXPECT_FLOAT_EQ(ExtUI::GetWidth(box), 0);
    box->MakeRect().SetSizeDelta({100, 50});
    ExtUI::SetWidth(box, 30);
    EXPECT_FLOAT_EQ(ExtUI::GetWidth(box), 30);
    EXPECT_FLOAT_EQ(ExtUI::GetHeight(box), 50);
    ExtUI::SetText(label, "hi");
    EXPECT_EQ(label->GetText(), "hi");
}

}  // namespace
}  // namespace gg
