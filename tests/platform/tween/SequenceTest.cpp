/*
 * Checks how a sequence places tweens, intervals and callbacks on one timeline and plays it,
 * including loops, nesting and long frames. Append puts an item at the current end, Join at the
 * start of the item appended last, and InsertCallback at a given time. The tests step the runtime
 * and compare positions, or the journal of texts that callbacks wrote in the order they ran. Items
 * have to be added before the sequence's first update.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/platform/tween/TweenFixture.h"

namespace pf::test {
namespace {

using Journal = std::vector<std::string>;

class SequenceTest : public TweenFixture {
  protected:
    // The text is captured by value because the callback runs after Note has returned.
    std::function<void()> Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }
    Tween MoveX(Node* node, float x, float duration) {
        return tweens.LocalMoveX(node, x, duration).SetEase(Ease::Linear);
    }
    Journal journal;
};

TEST_F(SequenceTest, AppendJoinAndIntervalPlaceItemsInTime) {
    Node* a = MakeNode({}, "a");
    Node* b = MakeNode({}, "b");
    Sequence seq = tweens.NewSequence()
                       .Append(MoveX(a, 8, 1))                                       // 0 .. 1
                       .Join(tweens.Scale(b, {3, 3, 1}, 0.5f))                       // 0 .. 0.5
                       .AppendInterval(0.5f)                                         // 1 .. 1.5
                       .Append(tweens.LocalMoveY(a, 4, 1).SetEase(Ease::Linear))     // 1.5 .. 2.5
                       .Append(MoveX(b, 2, 0.5f))                                    // 2.5 .. 3
                       .Join(tweens.LocalMoveY(b, 6, 0.25f).SetEase(Ease::Linear));  // 2.5 ..
    // The appended items give 1 + 0.5 + 1 + 0.5; the joined ones end sooner and add nothing.
    EXPECT_EQ(seq.Duration(), 3);
    Run(0.5f);
    EXPECT_EQ(X(a), 4);
    EXPECT_EQ(b->LocalScale(), Vec3(3, 3, 1));
    Run(1);
    EXPECT_EQ(X(a), 8);
    EXPECT_EQ(Y(a), 0);
    Run(0.5f);
    EXPECT_EQ(Y(a), 2);
    EXPECT_EQ(Y(b), 0);  // joined at 2.5, not at 0
    // This reaches 2.75: b is half way along its 0.5 second move in x, and its 0.25 second move in
    // y has just ended.
    Run(0.75f);
    EXPECT_EQ(Y(a), 4);
    EXPECT_EQ(X(b), 1);
    EXPECT_EQ(Y(b), 6);
    EXPECT_TRUE(seq.IsActive());
    Run(0.25f);
    EXPECT_EQ(X(b), 2);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedTweensKeepTheirEasingWhileTheSequenceRunsLinearly) {
    Node* node = MakeNode();
    tweens.NewSequence().AppendInterval(0.5f).Append(tweens.LocalMoveX(node, 8, 1));
    Run(1);
    // Half way through the move, OutQuad gives 0.75 of 8. Easing the sequence's time as well would
    // put x past 6.
    EXPECT_FLOAT_EQ(X(node), 6);
}

TEST_F(SequenceTest, CallbacksRunInTimeOrderOnceEach) {
    Node* node = MakeNode();
    tweens.NewSequence()
        .AppendCallback(Note("start"))
        .Append(MoveX(node, 1, 0.25f).OnComplete(Note("move done")))
        .AppendCallback(Note("after move"))
        .InsertCallback(0.125f, Note("inserted"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("end"))
        .OnComplete(Note("complete"));
    // The frame ends exactly at the inserted time, which counts as reached. Callbacks go by time,
    // not by the order of the calls that added them, and at 0.25 the move's OnComplete comes
    // before the callback appended after it.
    runtime.Frame(0.125f);
    EXPECT_EQ(journal, (Journal{"start", "inserted"}));
    Run(1);
    EXPECT_EQ(journal,
              (Journal{"start", "inserted", "move done", "after move", "end", "complete"}));
}

TEST_F(SequenceTest, OneLongFrameStillRunsEveryCallbackInOrder) {
    Node* node = MakeNode();
    tweens.NewSequence()
        .Append(MoveX(node, 2, 0.1f))
        .AppendCallback([&] { journal.push_back("x=" + std::to_string(int(X(node)))); })
        .Append(MoveX(node, 5, 0.1f))
        .AppendCallback([&] { journal.push_back("x=" + std::to_string(int(X(node)))); });
    // One frame outlasts the whole 0.2 seconds. Each callback must still see x at the end of the
    // move before it, so the items are played one by one rather than all moved first.
    runtime.Frame(1.0f / 3);
    EXPECT_EQ(journal, (Journal{"x=2", "x=5"}));
}

TEST_F(SequenceTest, FiniteLoopsRestartFromTheStartValuesAndRerunCallbacks) {
    Node* node = MakeNode({1, 0, 0});
    int ends = 0;
    Sequence seq = tweens.NewSequence()
                       .Append(MoveX(node, 9, 0.5f))
                       .AppendCallback([&] { ++ends; })
                       .SetLoops(3)
                       .OnComplete(Note("complete"));
    Run(0.75f);
    EXPECT_EQ(ends, 1);
    // Half way through lap two, from 1 to 9. Restarting from the current value would leave x at 9.
    EXPECT_EQ(X(node), 5);
    EXPECT_EQ(seq.CompletedLoops(), 1);
    Run(0.75f);
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(X(node), 9);
    EXPECT_EQ(journal, (Journal{"complete"}));
    Run(1);
    EXPECT_EQ(ends, 3);
}

TEST_F(SequenceTest, InfiniteLoopsRunUntilKilled) {
    Node* node = MakeNode();
    int laps = 0;
    Sequence seq = tweens.NewSequence()
                       .Append(MoveX(node, 4, 0.5f))
                       .AppendCallback([&] { ++laps; })
                       .SetLoops(-1)
                       .OnComplete(Note("complete"));
    // Five laps of 0.5 seconds and half of a sixth, which puts x at 2.
    Run(2.75f);
    EXPECT_EQ(laps, 5);
    EXPECT_EQ(X(node), 2);
    EXPECT_TRUE(tweens.HasActive());
    seq.Kill();
    Run(1);
    EXPECT_EQ(X(node), 2);
    EXPECT_EQ(laps, 5);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(tweens.HasActive());
}

TEST_F(SequenceTest, SingleTweenLoops) {
    Node* node = MakeNode();
    int completions = 0;
    MoveX(node, 4, 0.5f).SetLoops(2).OnComplete([&] { ++completions; });
    // Lap two is half done; OnComplete waits for the last lap, so it runs once.
    Run(0.75f);
    EXPECT_EQ(X(node), 2);
    Run(0.5f);
    EXPECT_EQ(X(node), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(SequenceTest, NestedSequencesPlayAsOneItem) {
    Node* node = MakeNode();
    Sequence inner =
        tweens.NewSequence().Append(MoveX(node, 2, 0.25f)).AppendCallback(Note("inner end"));
    tweens.NewSequence()
        .Append(inner)
        .Append(MoveX(node, 6, 0.5f))
        .AppendCallback(Note("outer end"))
        .SetLoops(2);
    EXPECT_TRUE(inner.IsNested());
    // An outer lap lasts 0.25 + 0.5 seconds. At 0.5 the second move is half way from 2 to 6.
    Run(0.5f);
    EXPECT_EQ(X(node), 4);
    Run(1);
    EXPECT_EQ(journal, (Journal{"inner end", "outer end", "inner end", "outer end"}));
    EXPECT_EQ(X(node), 6);
}

TEST_F(SequenceTest, NestedTweenWithDestroyedTargetDropsOutAndTheSequenceGoesOn) {
    Node* doomed = MakeNode({}, "doomed");
    tweens.NewSequence().Append(MoveX(doomed, 5, 0.5f)).AppendCallback(Note("end"));
    Run(0.25f);
    Node::Destroy(doomed);
    // Runs past 0.5 seconds, where the callback was placed behind the destroyed node's move.
    Run(0.5f);
    EXPECT_EQ(journal, (Journal{"end"}));
}

TEST_F(SequenceTest, ItemsAddedTooLateAreRefusedWithALogLine) {
    Node* node = MakeNode();
    Sequence seq = tweens.NewSequence().Append(MoveX(node, 1, 1));
    runtime.Frame(kStep);
    LogCapture log;
    Tween late = MoveX(node, 3, 1);
    // The frame above started the sequence, so both calls are refused with one error apiece; the
    // tween stays on its own and the duration is unchanged.
    seq.Append(late).AppendCallback(Note("late"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_FALSE(late.IsNested());
    EXPECT_EQ(seq.Duration(), 1);
    // A tween that loops forever plays once inside a sequence.
    Sequence other = tweens.NewSequence().Append(MoveX(node, 2, 0.25f).SetLoops(-1));
    // One lap of the endless move is counted, and the refusal to loop is the third error.
    EXPECT_EQ(other.Duration(), 0.25f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

}  // namespace
}  // namespace pf::test
