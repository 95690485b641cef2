/*
 * Plays generated clips through SdlMixer without needing a sound card: one fixture uses SDL's
 * dummy driver unless the environment names another, the other forces the disk driver so that the
 * written samples can be examined. Each fixture makes its asset folder, then opens the mixer on
 * it; the tests go from LoadClip to Start and follow the returned voice with IsPlaying. The driver
 * is chosen through the process environment before Open, so the disk fixture puts the old value
 * back.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "TestAssets.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/sdl/SdlMixer.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

class SdlMixerTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = SdlMixer::Open(assets.Dir());
        ASSERT_NE(mixer, nullptr);
    }
    // Declared before the mixer so that the mixer is destroyed first, while its folder still
    // exists.
    TestAssets assets;
    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, LoadsClipsByNameOnceWithTheirLength) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.1f, 0.002f);
    // Pointer equality: both calls must give the same clip object, not two equal ones.
    EXPECT_EQ(mixer->LoadClip("sounds/beep"), mixer->LoadClip("sounds/beep"));
    EXPECT_EQ(mixer->LoadClip("missing"), nullptr);
}

TEST_F(SdlMixerTest, VoicesPlayOverlapStopAndOutgrowTheChannels) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    std::size_t initial = mixer->VoiceSlots();
    std::vector<AudioMixer::VoiceId> voices;
    // Four more voices than slots, all sounding at once, force the mixer to add slots; dropping a
    // voice instead would fail the IsPlaying check below.
    for (std::size_t i = 0; i < initial + 4; ++i) {
        voices.push_back(mixer->Start(*clip, {0.5f, true, true}));
    }
    for (AudioMixer::VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_GT(mixer->VoiceSlots(), initial);
    mixer->Stop(voices[0]);
    EXPECT_FALSE(mixer->IsPlaying(voices[0]));
    EXPECT_TRUE(mixer->IsPlaying(voices[1]));
}

TEST_F(SdlMixerTest, UnloadingStopsTheClipAndTheNextPlayLoadsItAgain) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    AudioMixer::VoiceId voice = mixer->Start(*clip, {1, true, false});
    mixer->UnloadData(*clip);
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_FALSE(mixer->IsPlaying(voice));
    // The clip object survives the unloading, so it can be passed to Start again without another
    // LoadClip.
    EXPECT_TRUE(mixer->IsPlaying(mixer->Start(*clip, {1, true, false})));
    EXPECT_TRUE(clip->IsLoaded());
}

TEST_F(SdlMixerTest, AudioSourcesPlayThroughIt) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    Runtime rt;
    // Ownership goes to the runtime, so the test must not use the fixture's mixer afterwards.
    rt.SetMixer(std::move(mixer));
    auto* source = rt.scene.CreateNode("sound")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SdlMixerTest, AnUndecodableFileLogsOnceAndPlaysNothing) {
    {
        // A WAVE header whose sample format no decoder knows.
        std::ofstream out(assets.Dir() / "sounds" / "odd.wav", std::ios::binary);
        const unsigned char header[] = {
            'R', 'I', 'F', 'F', 40,   0,    0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't', ' ',
            16,  0,   0,   0,   0x77, 0x77, 1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58, 1,   0,
            2,   0,   16,  0,   'd',  'a',  't', 'a', 4,    0,    0,   0,   1,    2,    3,   4};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        // This stream closes at the end of the statement and the other at the brace, so both files
        // are complete before the mixer reads them.
        std::ofstream(assets.Dir() / "sounds" / "noise.wav") << "not a sound at all";
    }
    LogCapture log;
    std::shared_ptr<AudioClip> odd = mixer->LoadClip("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(mixer->Start(*odd, {}), AudioMixer::kNoVoice);
    EXPECT_EQ(mixer->Start(*odd, {}), AudioMixer::kNoVoice);
    EXPECT_EQ(mixer->LoadClip("noise"), nullptr);
    // One line per file: odd.wav loads but fails in Start, where the second try adds no line;
    // noise.wav already fails in LoadClip.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(
        log.Contains("Audio: cannot decode " + (assets.Dir() / "sounds" / "odd.wav").string()));
    EXPECT_TRUE(
        log.Contains("Audio: cannot decode " + (assets.Dir() / "sounds" / "noise.wav").string()));
}

// SDL's disk driver writes what the device plays to a file, at the device's
// own pace: the whole path from the WAVE file to the device's buffer.
class SdlMixerDiskTest : public testing::Test {
  protected:
    void SetUp() override {
        const char* driver = getenv("SDL_AUDIODRIVER");
        // Copied, because setenv below may invalidate the pointer from getenv.
        if (driver != nullptr) previousDriver = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // A mono clip at the device's rate: converted to stereo, not resampled.
        assets.WriteWav("tone", 44100, 4410, 8000);
        mixer = SdlMixer::Open(assets.Dir());
        ASSERT_NE(mixer, nullptr);
    }
    void TearDown() override {
        mixer.reset();
        // Empty means that no driver was set. Leaving "disk" behind would reach SdlMixerTest too,
        // whose setenv does not overwrite.
        if (previousDriver.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", previousDriver.c_str(), 1);
        }
        unsetenv("SDL_DISKAUDIOFILE");
    }
    std::vector<std::int16_t> Played() {
        mixer.reset();  // closes the file
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
        return samples;
    }

    TestAssets assets;
    // Initialised from assets, so it must stay declared below it.
    std::filesystem::path output = assets.Dir() / "played.raw";
    std::string previousDriver;
    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerDiskTest, APlayedClipReachesTheDeviceAtItsVolumeAndThenEnds) {
    std::shared_ptr<AudioClip> tone = mixer->LoadClip("tone");
    ASSERT_NE(tone, nullptr);
    AudioMixer::VoiceId voice = mixer->Start(*tone, {0.5f, false, true});
    ASSERT_NE(voice, AudioMixer::kNoVoice);
    // Gives up after about five seconds, so a voice that never ends fails the next check instead
    // of hanging the test.
    for (int waited = 0; mixer->IsPlaying(voice) && waited < 5000; waited += 10) SDL_Delay(10);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    std::vector<std::int16_t> played = Played();
    // Both channels of every frame at half the clip's level, silence around
    // (SDL's conversion to stereo may round a sample down by one).
    auto level = [](std::int16_t s) { return s >= 3999 && s <= 4000; };
    // 8000 at volume 0.5 is 4000; 4410 frames of two channels make 8820 samples.
    EXPECT_EQ(std::count_if(played.begin(), played.end(), level), 2 * 4410);
    // Zeros and tone samples add up to the whole file, so no sample has another value.
    EXPECT_EQ(std::count(played.begin(), played.end(), 0) + 2 * 4410,
              std::ptrdiff_t(played.size()));
}

}  // namespace
}  // namespace pf
