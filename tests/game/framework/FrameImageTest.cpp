/*
 * Steps a four-frame FrameImage at a fixed rate and checks which sprite its Image shows and when.
 * The fixture puts both components on one node, and Changes() turns a run of steps into a list of
 * frames and the steps between them. The tests compare that list with an expected one, so order
 * and timing are checked together. Most call RunFrames once first, because the component's start
 * step runs then and hides a node that is not set to play.
 */
#include "game/framework/FrameImage.h"

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class FrameImageTest : public pf::test::RuntimeFixture {
  protected:
    static constexpr float kStep = 0.02f;  // one fixed step per frame

    FrameImageTest() {
        pf::Node* node = runtime.scene.CreateNode("anim");
        image = node->AddComponent<pf::Image>();
        anim = node->AddComponent<FrameImage>();
        for (int i = 0; i < 4; ++i) {
            pf::Sprite s;
            s.name = "f" + std::to_string(i);
            // Each sprite has its own width, from 10 for f0 to 13 for f3, so the node's size also
            // tells which frame was applied.
            s.rect = {0, 0, float(10 + i), 10};
            anim->SpriteFrames.push_back(std::make_shared<const pf::Sprite>(s));
        }
    }
    // No sprite yet reads as an empty name, so the first frame to appear counts as a change.
    std::string Shown() const { return image->GetSprite() ? image->GetSprite()->name : ""; }
    // The frames shown at each change over `steps` fixed steps, with the
    // steps between changes.
    std::vector<std::pair<std::string, int>> Changes(int steps) {
        // Steps after the last change are not reported. An entry {"f1", 11} means f1 appeared on
        // the 11th step after the previous change or the start of the call.
        std::vector<std::pair<std::string, int>> out;
        std::string last = Shown();
        int since = 0;
        for (int i = 0; i < steps; ++i) {
            RunFrames(1, kStep);
            ++since;
            if (Shown() != last) {
                last = Shown();
                out.push_back({last, since});
                since = 0;
            }
        }
        return out;
    }

    pf::Image* image = nullptr;
    FrameImage* anim = nullptr;
};

using Seq = std::vector<std::pair<std::string, int>>;

TEST_F(FrameImageTest, StartHidesANodeThatDoesNotPlayByItself) {
    RunFrames(1, kStep);
    EXPECT_FALSE(anim->GetNode()->ActiveSelf());
    EXPECT_FALSE(anim->IsPlaying);
}

TEST_F(FrameImageTest, PlaysOnceJustSlowerThanItsRateThenStopsHidden) {
    RunFrames(1, kStep);
    anim->Rewind();
    EXPECT_EQ(Shown(), "f0");
    EXPECT_EQ(image->GetNode()->Rect()->Size(), (pf::Vec2{10, 10}));
    // Four changes of 11 steps take 44 of the 50 steps. At 0.02 s a step each frame lasts 0.22 s,
    // and the last change goes back to f0 as playback ends.
    EXPECT_EQ(Changes(50), (Seq{{"f1", 11}, {"f2", 11}, {"f3", 11}, {"f0", 11}}));
    EXPECT_FALSE(anim->GetNode()->ActiveSelf());
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(anim->CurrentFrame(), 0);
}

TEST_F(FrameImageTest, LoopsForwardAndBackward) {
    anim->Loop = true;
    anim->AutoPlay = true;
    // The first step shows f0 where nothing was shown, then five changes of 11 steps follow: 1 +
    // 55 = 56. The run ends exactly on a change, so the reverse run below starts with a full
    // 11-step wait.
    EXPECT_EQ(Changes(56),
              (Seq{{"f0", 1}, {"f1", 11}, {"f2", 11}, {"f3", 11}, {"f0", 11}, {"f1", 11}}));
    anim->PlayReverse();
    EXPECT_EQ(Changes(55), (Seq{{"f0", 11}, {"f3", 11}, {"f2", 11}, {"f1", 11}, {"f0", 11}}));
    EXPECT_TRUE(anim->GetNode()->ActiveSelf());
}

TEST_F(FrameImageTest, ReverseFromTheFirstFrameWithoutLoopStopsAtTheNextChange) {
    RunFrames(1, kStep);
    anim->Rewind();
    anim->PlayReverse();
    // Going back from frame 0 has nowhere to go without Loop, so the 11th step ends playback and
    // leaves f0 in place.
    RunFrames(11, kStep);
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_FALSE(anim->GetNode()->ActiveSelf());
    EXPECT_EQ(Shown(), "f0");
}

TEST_F(FrameImageTest, PlayKeepsTheFrameCounterAndPauseHoldsIt) {
    anim->AutoHide = false;
    RunFrames(1, kStep);
    anim->Play();
    // Two changes of 11 steps bring the counter to frame 2.
    RunFrames(22, kStep);
    EXPECT_EQ(Shown(), "f2");
    anim->Pause();
    RunFrames(30, kStep);
    EXPECT_EQ(Shown(), "f2");
    anim->Play();  // shows frame 0, then goes on from frame 2
    EXPECT_EQ(Shown(), "f0");
    EXPECT_EQ(Changes(11), (Seq{{"f3", 11}}));
}

TEST_F(FrameImageTest, NoFramesNothingHappens) {
    anim->SpriteFrames.clear();
    anim->AutoPlay = true;
    RunFrames(30, kStep);
    // An empty list does not end playback; the counter just stays at 0.
    EXPECT_TRUE(anim->IsPlaying);
    EXPECT_EQ(anim->CurrentFrame(), 0);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace gg
