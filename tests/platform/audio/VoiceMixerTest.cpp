/*
 * Mixes short hand-written clips with VoiceMixer and compares the 16-bit output sample by sample.
 * A table of cases covers a single call to Mix: each case starts its voices, halts some of them,
 * mixes once and checks both the buffer and which voices still play. The separate tests cover what
 * one call cannot show, such as a volume change between mixes and voice ids that outlive their
 * voice. The mixer is given pointers to the samples, so the clips have to outlive the mixing.
 */
#include "platform/audio/VoiceMixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pf {
namespace {

using Pcm = std::vector<std::int16_t>;

// The defaults let a case name only what matters to it: {{1, 2, 3}, 1, true} is a loop at full
// volume that is not halted.
struct VoiceSpec {
    Pcm samples;
    float volume = 1;
    bool loop = false;
    bool halted = false;  // stopped before the mix
};

struct MixCase {
    std::string name;
    int channels = 1;
    // This is the size the voice table starts with, not a limit: one case starts five voices on a
    // table of two.
    std::size_t initialVoices = 16;
    std::vector<VoiceSpec> voices;
    // Counts frames, while samples and expected hold one value per channel, so 3 stereo frames
    // need 6 expected values.
    std::size_t frames = 0;
    Pcm expected;
    std::vector<bool> playingAfter;  // one per voice
};

class VoiceMixerCaseTest : public testing::TestWithParam<MixCase> {};

TEST_P(VoiceMixerCaseTest, MixesTheVoicesIntoTheBuffer) {
    const MixCase& c = GetParam();
    VoiceMixer mixer(c.channels, c.initialVoices);
    std::vector<VoiceMixer::VoiceId> ids;
    for (const VoiceSpec& v : c.voices) {
        // Start takes its length in frames, hence the division: 4 stereo samples are 2 frames.
        ids.push_back(mixer.Start({v.samples.data(), v.samples.size() / std::size_t(c.channels)},
                                  v.volume, v.loop));
        if (v.halted) mixer.Stop(ids.back());
    }
    // The buffer starts out with a value no case expects, so a mix that added to it or left its
    // tail unwritten would show.
    Pcm out(c.frames * std::size_t(c.channels), 1234);
    mixer.Mix(out.data(), c.frames);
    EXPECT_EQ(out, c.expected);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A voice that has not been halted ends with its last frame: a clip of 2 frames mixed for
        // 2 is already over, while 3 frames mixed for 2 still play.
        EXPECT_EQ(mixer.IsPlaying(ids[i]), c.playingAfter[i]) << "voice " << i;
    }
    EXPECT_GE(mixer.VoiceSlots(), c.voices.size());
}

// The values are small enough to check by hand. In the clamping case 30000 + 10000 = 40000 is held
// at 32767, and with volume 0.5 the stereo sample 100 becomes 50 on its own side.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceMixerCaseTest,
    testing::Values(
        MixCase{"TwoVoicesSum",
                1,
                16,
                {{{100, 200}}, {{10, 20, 30}}},
                4,
                {110, 220, 30, 0},
                {false, false}},
        MixCase{"TheSumClamps",
                1,
                16,
                {{{30000, -30000}}, {{10000, -10000}}},
                2,
                {32767, -32768},
                {false, false}},
        MixCase{"VolumeScales", 1, 16, {{{1000, -1000}, 0.5f}}, 2, {500, -500}, {false}},
        MixCase{"VolumeStopsAtOne", 1, 16, {{{1000, -1000}, 4.0f}}, 2, {1000, -1000}, {false}},
        MixCase{"ALoopWraps", 1, 16, {{{1, 2, 3}, 1, true}}, 7, {1, 2, 3, 1, 2, 3, 1}, {true}},
        MixCase{"AClipPlaysOnMidway", 1, 16, {{{1, 2, 3}}}, 2, {1, 2}, {true}},
        MixCase{"AClipEndsInSilence", 1, 16, {{{5, 6}}}, 4, {5, 6, 0, 0}, {false}},
        MixCase{"AHaltedVoicePlaysNothing",
                1,
                16,
                {{{5, 6}, 1, true, true}, {{1}}},
                2,
                {1, 0},
                {false, false}},
        MixCase{"AnEmptyClipHasEnded", 1, 16, {{{}}}, 1, {0}, {false}},
        MixCase{"MoreVoicesThanTheTable",
                1,
                2,
                {{{1}}, {{2}}, {{3}}, {{4}}, {{5}}},
                2,
                {15, 0},
                {false, false, false, false, false}},
        MixCase{"StereoFramesKeepTheirSides",
                2,
                16,
                {{{100, -100, 200, -200}, 0.5f}},
                3,
                {50, -50, 100, -100, 0, 0},
                {false}}),
    [](const testing::TestParamInfo<MixCase>& info) { return info.param.name; });

TEST(VoiceMixerTest, ALoopWrapsAcrossABufferLongerThanOneInternalPiece) {
    const Pcm clip{1, -1, 2, -2, 3, -3};  // three stereo frames
    VoiceMixer mixer(2);
    VoiceMixer::VoiceId voice = mixer.Start({clip.data(), 3}, 1, true);
    // 2500 is no multiple of the 3-frame clip, so the buffer ends in mid-loop, and a position lost
    // between two pieces would shift all the frames after it.
    Pcm out(2 * 2500);
    mixer.Mix(out.data(), 2500);
    for (std::size_t frame = 0; frame < 2500; ++frame) {
        ASSERT_EQ(out[2 * frame], clip[2 * (frame % 3)]) << "frame " << frame;
        ASSERT_EQ(out[2 * frame + 1], clip[2 * (frame % 3) + 1]) << "frame " << frame;
    }
    EXPECT_TRUE(mixer.IsPlaying(voice));
}

TEST(VoiceMixerTest, VolumeChangesApplyFromTheNextMix) {
    // Eight samples are enough for both mixes of 2, so the voice is still playing when its volume
    // changes. The second mix overwrites the first and gives 1000 * 0.25 = 250.
    const Pcm clip(8, 1000);
    VoiceMixer mixer(1);
    VoiceMixer::VoiceId voice = mixer.Start({clip.data(), clip.size()}, 1, false);
    Pcm out(2);
    mixer.Mix(out.data(), 2);
    mixer.SetVolume(voice, 0.25f);
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out, (Pcm{250, 250}));
}

TEST(VoiceMixerTest, StoppingSamplesEndsOnlyTheirVoices) {
    const Pcm a{7, 7, 7}, b{1, 1, 1};
    VoiceMixer mixer(1);
    VoiceMixer::VoiceId a1 = mixer.Start({a.data(), 3}, 1, true);
    VoiceMixer::VoiceId a2 = mixer.Start({a.data(), 3}, 1, false);
    VoiceMixer::VoiceId b1 = mixer.Start({b.data(), 3}, 1, true);
    // Voices are picked by the address of their samples, so both voices of a stop, looping or not,
    // and b plays on.
    mixer.StopSamples(a.data());
    EXPECT_FALSE(mixer.IsPlaying(a1));
    EXPECT_FALSE(mixer.IsPlaying(a2));
    EXPECT_TRUE(mixer.IsPlaying(b1));
    Pcm out(2);
    mixer.Mix(out.data(), 2);
    // Any voice of a still sounding would add 7 to the 1 of b.
    EXPECT_EQ(out, (Pcm{1, 1}));
}

TEST(VoiceMixerTest, AnEndedVoiceStaysEndedWhenItsSlotIsReused) {
    const Pcm clip{1, 2};
    // With a table of one slot the second voice has to take the place of the first.
    VoiceMixer mixer(1, 1);
    VoiceMixer::VoiceId first = mixer.Start({clip.data(), 2}, 1, false);
    mixer.Stop(first);
    VoiceMixer::VoiceId second = mixer.Start({clip.data(), 2}, 1, false);
    EXPECT_EQ(mixer.VoiceSlots(), 1u);
    EXPECT_FALSE(mixer.IsPlaying(first));
    EXPECT_TRUE(mixer.IsPlaying(second));
    // An old id must not reach the voice that now uses its slot, so an id has to tell apart more
    // than the slot number.
    mixer.Stop(first);
    EXPECT_TRUE(mixer.IsPlaying(second));
}

}  // namespace
}  // namespace pf
