/*
 * Checks what stopping a tween does to the value it drives, to its callbacks and to tweens nested
 * in a sequence. The tests advance part way, kill by handle, tag, target or all at once, then look
 * at what still moves or fires. A plain kill leaves values where they stand; a completing kill
 * takes finite tweens to their end and runs their OnComplete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "tests/platform/tween/TweenFixture.h"

namespace pf::test {
namespace {

class Label : public Component {
  public:
    std::string text;
};

class KillTest : public TweenFixture {
  protected:
    // Linear easing makes positions simple fractions: half way through a move from 0 to 8 is 4.
    Tween MoveX(Node* node, float x, float duration) {
        return tweens.LocalMoveX(node, x, duration).SetEase(Ease::Linear);
    }
    int completed = 0;
    bool passed = false;
};

TEST_F(KillTest, CompletingAFiniteSequenceJumpsToTheEndWithoutPassedCallbacks) {
    Node* node = MakeNode();
    Node* other = MakeNode({}, "other");
    Sequence seq = tweens.NewSequence()
                       .Append(MoveX(node, 10, 1).OnComplete([&] { passed = true; }))
                       .AppendCallback([&] { passed = true; })
                       .Append(tweens.Scale(node, {2, 2, 1}, 1))
                       .Join(tweens.LocalMoveY(other, 3, 1).SetDelay(0.5f))
                       .SetLoops(3)
                       .OnComplete([&] { ++completed; });
    Run(0.25f);
    // Jumps from 0.25 seconds past all three loops. Values land on their ends and the sequence's
    // own OnComplete runs once, but the nested OnComplete and the callback in between are skipped.
    seq.Kill(true);
    EXPECT_EQ(X(node), 10);
    EXPECT_EQ(node->LocalScale(), Vec3(2, 2, 1));
    EXPECT_EQ(Y(other), 3);
    EXPECT_FALSE(passed);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(tweens.HasActive());
    Run(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(KillTest, CompletingAnInfiniteSequenceOnlyStopsIt) {
    Node* node = MakeNode();
    tweens.NewSequence().Append(MoveX(node, 4, 1)).SetLoops(-1).SetTag(5).OnComplete([&] {
        ++completed;
    });
    Run(0.5f);
    // An endless loop has no end to land on, so the node stays at 2, half of 4, and OnComplete
    // does not run even though completion was asked for. The kill still counts as 1.
    EXPECT_EQ(tweens.KillTag(5, true), 1);
    Run(1);
    EXPECT_EQ(X(node), 2);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(KillTest, KillByTagStopsWhereItStandsWithoutCompletion) {
    Node* a = MakeNode({}, "a");
    Node* b = MakeNode({}, "b");
    Node* c = MakeNode({}, "c");
    long id = a->GetInstanceID();
    MoveX(a, 8, 1).SetTag(id).OnComplete([&] { ++completed; });
    tweens.NewSequence().Append(MoveX(b, 8, 1)).SetTag(id).OnComplete([&] { ++completed; });
    MoveX(c, 8, 1).SetTag(id + 1).OnComplete([&] { passed = true; });
    Run(0.5f);
    // The sequence counts as one, making 2 with the plain move; its nested move is not counted. A
    // default TweenTag matches nothing.
    EXPECT_EQ(tweens.KillTag(id), 2);
    EXPECT_EQ(tweens.KillTag(TweenTag()), 0);
    Run(1);
    EXPECT_EQ(X(a), 4);
    EXPECT_EQ(X(b), 4);
    EXPECT_EQ(X(c), 8);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(passed);
}

TEST_F(KillTest, KillByTagWithCompletionLandsOnTheEnd) {
    Node* node = MakeNode();
    auto* owner = node->AddComponent<Label>();
    MoveX(node, 6, 1).SetTag(owner->GetInstanceID()).OnComplete([&] { ++completed; });
    Run(0.25f);
    tweens.KillTag(owner->GetInstanceID(), true);
    EXPECT_EQ(X(node), 6);
    EXPECT_EQ(completed, 1);
}

// The count-up of a label: a second count stops the first where it is.
TEST_F(KillTest, ObjectIdentityTagsAndTargetsFindTheirTweens) {
    auto* label = MakeNode()->AddComponent<Label>();
    // The label is the counter's target and, as a tag, the sequence's identity, so the kill looks
    // for both. The sequence runs linearly but the counter has the default easing, so half way
    // shows 75, not 50.
    auto count = [&](int from, int to) {
        tweens.KillTargetOrTag(label);
        auto show = [label](float v) { label->text = std::to_string(int(v)); };
        Tween counter = tweens.Counter(float(from), float(to), 1, show).SetTarget(label);
        tweens.NewSequence().Append(counter).SetTag(TweenTag::OfObject(label)).SetUpdate(true);
    };
    count(0, 100);
    Run(0.5f);
    EXPECT_EQ(label->text, "75");
    count(200, 300);
    runtime.Frame(0.125f);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Run(1);
    EXPECT_EQ(label->text, "300");

    Node* node = MakeNode({}, "moved");
    // SetTarget replaces the node as the identity KillTarget looks for, though the tween was made
    // to move the node.
    MoveX(node, 5, 1).SetTarget(label);
    EXPECT_EQ(tweens.KillTarget(node), 0);
    EXPECT_EQ(tweens.KillTarget(label), 1);
}

TEST_F(KillTest, CallbacksMayKillOrCompleteTheirOwnTween) {
    Node* node = MakeNode();
    // Declared before it is assigned because the callback captures it by reference and kills
    // through it.
    Sequence seq;
    seq = tweens.NewSequence()
              .Append(MoveX(node, 2, 0.25f))
              .AppendCallback([&] { seq.Kill(true); })
              .AppendCallback([&] { passed = true; })
              .Append(MoveX(node, 7, 0.25f))
              .OnComplete([&] { ++completed; });
    Run(0.25f);
    EXPECT_EQ(X(node), 7);
    EXPECT_FALSE(passed);
    EXPECT_EQ(completed, 1);

    Tween self;
    int updates = 0;
    self = MoveX(node, 0, 1).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    Run(0.5f);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(KillTest, KillingEverythingFromACallbackMidPassIsSafe) {
    Node* a = MakeNode({}, "a");
    Node* b = MakeNode({}, "b");
    Node* looped = MakeNode({}, "looped");
    Tween made;
    // This callback completes b, whose OnComplete makes a new move. That move survives the KillAll
    // that led to it and waits for the next frame, where half of its 0.25 seconds brings it from 8
    // to 4. The endless sequence is just stopped, at 0.
    MoveX(a, 1, 0.125f).OnComplete([&] { tweens.KillAll(true); });
    MoveX(b, 8, 1).OnComplete([&] {
        ++completed;
        made = MoveX(b, 0, 0.25f);
    });
    tweens.NewSequence().Append(MoveX(looped, 4, 1)).SetLoops(-1);
    runtime.Frame(0.125f);
    // Made after `a`, the others are stopped before they move in this pass.
    EXPECT_EQ(X(b), 8);
    EXPECT_EQ(X(looped), 0);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1);
    runtime.Frame(0.125f);
    EXPECT_EQ(X(b), 4);
    EXPECT_EQ(X(looped), 0);
}

TEST_F(KillTest, NestedTweensAreKilledWithTheirSequenceOnly) {
    Node* node = MakeNode();
    Tween inner = MoveX(node, 4, 1).SetTag(9);
    Sequence seq = tweens.NewSequence().Append(inner);
    LogCapture log;
    // A nested tween belongs to its sequence: killing it by handle logs an error, and by tag finds
    // nothing. KillAll ends it along with the sequence.
    inner.Kill();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(tweens.KillTag(9), 0);
    EXPECT_TRUE(inner.IsActive());
    tweens.KillAll();
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(seq.IsActive());
}

}  // namespace
}  // namespace pf::test
