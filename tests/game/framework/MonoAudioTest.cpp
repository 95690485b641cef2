/*
 * Checks the two ways a MonoAudio can sound: through the SoundMgr pool, or through an AudioSource
 * of its own. Create() fills in the component's fields and only then adds the node to the scene,
 * and the mixer's history shows what was played and how loud.
 */
#include "game/framework/MonoAudio.h"
#include "game/framework/SoundMgr.h"
#include "tests/game/framework/SoundFixture.h"

namespace gg {
namespace {

class MonoAudioTest : public test::SoundFixture {
  protected:
    // Built detached so that the scene settings are made before creation.
    MonoAudio* Create(const std::function<void(MonoAudio&, pf::Node&)>& setUp) {
        auto node = std::make_unique<pf::Node>("MonoAudio");
        auto* audio = node->AddComponent<MonoAudio>();
        setUp(*audio, *node);
        runtime.scene.AddRoot(std::move(node));
        return audio;
    }
};

TEST_F(MonoAudioTest, AwakePlaysItsClipThroughThePoolAfterTheDelay) {
    CreateMgr();
    auto put = Clip("put");
    Create([&](MonoAudio& a, pf::Node&) {
        a.audioClip = put;
        a.delay = 0.3f;
        a.isAwake = true;
    });
    // At 0.2 s the 0.3 s delay is still running; at 0.4 s it has passed.
    RunSeconds(0.2f);
    EXPECT_EQ(PlayedCount(), 0);
    RunSeconds(0.2f);
    ASSERT_EQ(PlayedCount(), 1);
    EXPECT_TRUE(Mixer().History()[0].oneShot);
    EXPECT_TRUE(SoundMgr::sPlayer2D[0]->IsPlaying());
}

TEST_F(MonoAudioTest, ItsOwnSourcePlaysAtTheMusicLevel) {
    CreateMgr();
    // Two different levels show which one applies: 0.6 is the music level, 0.2 would be the sound
    // level.
    SoundMgr::SetMusicVol(0.6f);
    SoundMgr::SetSoundVol(0.2f);
    auto jingle = Clip("jingle");
    MonoAudio* audio = Create([&](MonoAudio& a, pf::Node& n) {
        auto* src = n.AddComponent<pf::AudioSource>();
        src->SetClip(jingle);
        a.audioSrc = src;
        // The source's own clip must win over this one, so the history has to name "jingle".
        a.audioClip = Clip("unused");
    });
    RunFrames(2);
    EXPECT_EQ(PlayedCount(), 0);
    audio->PlayAudio(0);
    RunFrames(2);
    ASSERT_EQ(PlayedCount(), 1);
    EXPECT_EQ(Mixer().History()[0].clip, "jingle");
    EXPECT_FLOAT_EQ(Mixer().History()[0].volume, 0.6f);
}

}  // namespace
}  // namespace gg
