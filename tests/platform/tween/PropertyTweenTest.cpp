/*
 * Checks how tweens of single properties advance: when they read their start value, which clock
 * they follow, and what their handles do after the end. The tests make a tween on a node or on a
 * component's getter and setter, step frames of known length and compare the value. Changes made
 * between creation and the first frame matter, since the start is read at that first update. Steps
 * such as 0.125 and 0.25 are exact in binary, which lets many checks compare exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "tests/platform/tween/TweenFixture.h"

namespace pf::test {
namespace {

class PropertyTweenTest : public TweenFixture {};

// Holds values the way a UI component would, for getter/setter tweens.
class ValueHolder : public Component {
  public:
    float alpha = 1;
    Color color = Color::White();
    Vec3 offset;
};

TEST_F(PropertyTweenTest, DefaultEasingIsQuadOutAndAdvancesInTheFrameItWasMadeIn) {
    Node* node = MakeNode();
    tweens.LocalMoveX(node, 8, 1);
    runtime.Frame(0.25f);
    // Eased progress at 0.25 is 1 - 0.75 * 0.75 = 0.4375, so x is 3.5. A tween that sat out its
    // first frame would still be at 0.
    EXPECT_FLOAT_EQ(X(node), 8 * 0.4375f);
    runtime.Frame(0.25f);
    EXPECT_FLOAT_EQ(X(node), 6);
    Run(0.5f);
    EXPECT_EQ(X(node), 8);
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(PropertyTweenTest, StartValueIsReadAtTheFirstUpdate) {
    Node* node = MakeNode();
    tweens.LocalMoveX(node, 10, 1).SetEase(Ease::Linear);
    // Moved after the tween was made: half way from 4 to 10 is 7, where a start read at creation
    // would give 5.
    node->SetLocalPosition({4, 0, 0});
    runtime.Frame(0.5f / 2);
    runtime.Frame(0.5f / 2);
    EXPECT_FLOAT_EQ(X(node), 7);

    // With a delay the start is read when the delay is over.
    Node* late = MakeNode();
    tweens.LocalMoveX(late, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f);
    runtime.Frame(0.125f);
    late->SetLocalPosition({2, 0, 0});
    runtime.Frame(0.125f);
    // The delay has just run out, so the move starts from 2; a quarter of the way to 10 is then 4.
    EXPECT_EQ(X(late), 2);
    runtime.Frame(0.25f);
    EXPECT_FLOAT_EQ(X(late), 4);
}

TEST_F(PropertyTweenTest, EachKindDrivesOnlyItsProperty) {
    Node* parent = MakeNode({1, 1, 0}, "parent");
    parent->SetLocalScale({2, 2, 1});
    Node* node = parent->CreateChild("child");
    node->SetLocalPosition({0, 0, 5});
    tweens.LocalMoveX(node, 3, 0.5f);
    tweens.LocalMoveY(node, -2, 0.25f);
    tweens.Scale(node, {0.5f, 0.25f, 1}, 0.5f);
    Node* world = parent->CreateChild("world");
    tweens.Move(world, {7, 9, 0}, 0.5f);
    Run(0.5f);
    EXPECT_EQ(node->LocalPosition(), Vec3(3, -2, 5));
    EXPECT_EQ(node->LocalScale(), Vec3(0.5f, 0.25f, 1));
    EXPECT_FLOAT_EQ(world->WorldPosition().x, 7);
    EXPECT_FLOAT_EQ(world->WorldPosition().y, 9);
    // Move takes a world position: with the parent at (1, 1) and scale 2, local x is (7 - 1) / 2 =
    // 3 and local y is (9 - 1) / 2 = 4.
    EXPECT_EQ(world->LocalPosition(), Vec3(3, 4, 0));
}

TEST_F(PropertyTweenTest, RotationTurnsThroughFullTurnsAndReadsBackNormalised) {
    Node* node = MakeNode();
    node->SetLocalRotationZ(30);
    // From 30 to 1110 is three full turns, or 270 degrees a frame. LocalRotationZ keeps the
    // unwrapped angle, while EulerZ takes 1080 off 1110 and gives 30.
    tweens.RotateZ(node, 1110, 1).SetEase(Ease::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        runtime.Frame(0.25f);
        seen.push_back(node->LocalRotationZ());
    }
    EXPECT_EQ(seen, (std::vector<float>{300, 570, 840, 1110}));
    EXPECT_FLOAT_EQ(node->EulerZ(), 30);
}

TEST_F(PropertyTweenTest, CounterShowsWholeNumbersAndEndsOnTheLast) {
    std::string label;
    std::vector<float> handed;
    tweens.Counter(0, 100, 1, [&](float v) {
        handed.push_back(v);
        label = std::to_string(int(std::floor(v)));
    });
    Run(0.5f);
    EXPECT_EQ(label, "75");
    Run(0.5f);
    EXPECT_EQ(label, "100");
    // The last value must be exactly 100, because floor would show 99 for anything just below it.
    EXPECT_EQ(handed.back(), 100);
    for (size_t i = 1; i < handed.size(); ++i) EXPECT_GE(handed[i], handed[i - 1]);
}

TEST_F(PropertyTweenTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    Node* scaled = MakeNode({}, "scaled");
    Node* unscaled = MakeNode({}, "unscaled");
    tweens.LocalMoveX(scaled, 5, 0.5f);
    tweens.LocalMoveX(unscaled, 5, 0.5f).SetUpdate(true);
    std::string label;
    // SetUpdate on the sequence is enough to move the nested counter by unscaled time.
    tweens.NewSequence()
        .Append(tweens.Counter(0, 42, 0.5f, [&](float v) { label = std::to_string(int(v)); }))
        .SetUpdate(true);
    runtime.clock.SetTimeScale(0);
    Run(1);
    EXPECT_EQ(X(scaled), 0);
    EXPECT_EQ(X(unscaled), 5);
    EXPECT_EQ(label, "42");
    runtime.clock.SetTimeScale(1);
    Run(0.5f);
    EXPECT_EQ(X(scaled), 5);
}

TEST_F(PropertyTweenTest, DestroyedTargetKillsTheTweenSilently) {
    Node* node = MakeNode();
    bool completed = false;
    Tween move = tweens.LocalMoveX(node, 5, 1).OnComplete([&] { completed = true; });
    auto* holder = MakeNode({}, "holder")->AddComponent<ValueHolder>();
    // A setter call after the holder is gone would be a use after free.
    Tween fade = tweens.FloatTo(
        holder, [holder] { return holder->alpha; }, [holder](float a) { holder->alpha = a; }, 0, 1);
    Run(0.25f);
    Node::Destroy(node);
    Node::Destroy(holder->GetNode());
    Run(1);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(PropertyTweenTest, GetterSetterTweensStartFromTheGetterAtFirstUpdate) {
    auto* holder = MakeNode()->AddComponent<ValueHolder>();
    auto color = [holder] { return holder->color; };
    auto setColor = [holder](Color c) { holder->color = c; };
    tweens.ColorTo(holder, color, setColor, Color(1, 1, 1, 0), 0.5f).SetEase(Ease::Linear);
    auto offset = [holder] { return holder->offset; };
    auto setOffset = [holder](Vec3 v) { holder->offset = v; };
    tweens.Vec3To(holder, offset, setOffset, {4, 0, 0}, 0.5f).SetEase(Ease::Linear);
    holder->color = Color(1, 0, 0, 1);
    holder->offset = {2, 0, 0};
    runtime.Frame(0.25f);
    // Half way from the values set after creation: green and blue go from 0 to 1 while alpha goes
    // from 1 to 0.
    EXPECT_EQ(holder->color, Color(1, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(holder->offset, Vec3(3, 0, 0));
}

TEST_F(PropertyTweenTest, ATweenMadeInATweenCallbackWaitsForTheNextPass) {
    Node* node = MakeNode();
    // The counter ends inside the first 0.125 frame. The move made by its callback gets no share
    // of that frame, so x reaches 2 after half of its own 0.25 seconds.
    tweens.Counter(0, 1, 0.1f, [](float) {}).OnComplete([&] {
        tweens.LocalMoveX(node, 4, 0.25f).SetEase(Ease::Linear);
    });
    runtime.Frame(0.125f);
    EXPECT_EQ(X(node), 0);
    EXPECT_TRUE(tweens.HasActive());
    runtime.Frame(0.125f);
    EXPECT_EQ(X(node), 2);
}

TEST_F(PropertyTweenTest, HandleOfAFinishedTweenDoesNothing) {
    Node* node = MakeNode();
    Tween first = tweens.LocalMoveX(node, 1, 0.125f);
    runtime.Frame(0.125f);
    EXPECT_FALSE(first.IsActive());
    // The new tween takes over the pooled slot of the first.
    bool secondDone = false;
    Tween second = tweens.LocalMoveY(node, 2, 0.25f).OnComplete([&] { secondDone = true; });
    // The stale handle must not reach the second tween: a completing kill, extra loops or a
    // replaced OnComplete would show in the checks below.
    first.Kill(true);
    first.SetLoops(3).SetEase(Ease::InCubic).OnComplete([] { FAIL(); });
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first == second);
    Run(0.25f);
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(Y(node), 2);
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill(true);
}

TEST_F(PropertyTweenTest, BadInputIsLoggedAndMakesNoTween) {
    LogCapture log;
    // A null target yields an inactive handle, on which chained setters can still be called.
    Tween none = tweens.LocalMove(nullptr, {1, 1, 0}, 1).SetLoops(2);
    EXPECT_FALSE(none.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FALSE(tweens.HasActive());
    // Zero and negative durations land on the end value at the first update.
    Node* node = MakeNode();
    tweens.LocalMoveX(node, 3, -1);
    runtime.Frame(0.125f);
    EXPECT_EQ(X(node), 3);
}

TEST_F(PropertyTweenTest, PoolIsReusedInSteadyStateAndReserveOnlyPresizes) {
    tweens.Reserve(4, 2);
    EXPECT_EQ(tweens.PoolSize(), 6);
    EXPECT_FALSE(tweens.HasActive());
    Node* node = MakeNode();
    // A frame makes five tweens: three moves, a scale and a sequence. The six reserved slots are
    // enough because those of the frame before are free again.
    for (int frame = 0; frame < 20; ++frame) {
        for (int i = 0; i < 3; ++i) tweens.LocalMoveX(node, float(i), 0.1f);
        tweens.NewSequence().Append(tweens.Scale(node, {2, 2, 1}, 0.1f));
        runtime.Frame(kStep);
    }
    EXPECT_EQ(tweens.PoolSize(), 6);
    // Beyond the reservation the pool simply grows.
    for (int i = 0; i < 10; ++i) tweens.LocalMoveY(node, 1, 1);
    EXPECT_EQ(tweens.ActiveCount(), 10);
    EXPECT_GE(tweens.PoolSize(), 10);
}

}  // namespace
}  // namespace pf::test
