#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "TestAssets.h"
#include "platform/Runtime.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/sdl/SdlMixer.h"

namespace pf {
namespace {

class SdlMixerTest : public testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        mixer = SdlMixer::Open(assets.Dir());
        ASSERT_NE(mixer, nullptr);
    }
    TestAssets assets;
    std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, LoadsClipsByNameOnceWithTheirLength) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.1f, 0.002f);
    EXPECT_EQ(mixer->LoadClip("sounds/beep"), mixer->LoadClip("sounds/beep"));
    EXPECT_EQ(mixer->LoadClip("missing"), nullptr);
}

TEST_F(SdlMixerTest, VoicesPlayOverlapStopAndOutgrowTheChannels) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    int initial = mixer->ChannelCount();
    std::vector<AudioMixer::VoiceId> voices;
    for (int i = 0; i < initial + 4; ++i) voices.push_back(mixer->Start(*clip, {0.5f, true, true}));
    for (AudioMixer::VoiceId v : voices) EXPECT_TRUE(mixer->IsPlaying(v));
    EXPECT_GT(mixer->ChannelCount(), initial);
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
    EXPECT_TRUE(mixer->IsPlaying(mixer->Start(*clip, {1, true, false})));
    EXPECT_TRUE(clip->IsLoaded());
}

TEST_F(SdlMixerTest, AudioSourcesPlayThroughIt) {
    std::shared_ptr<AudioClip> clip = mixer->LoadClip("beep");
    Runtime rt;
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

}  // namespace
}  // namespace pf
