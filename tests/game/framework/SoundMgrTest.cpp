/*
 * Checks SoundMgr's effect pool, music source, three volume levels, listeners and delayed plays.
 * Much of the manager's state is static, so the shared fixture resets levels and listeners around
 * each test, and CreateMgr() builds the manager that fills the pool. Effects take an idle pooled
 * source or add one, while music has a single source of its own. The recording mixer keeps a
 * history of plays, which the tests read for count, clip, loop flag and volume.
 */
#include <stdexcept>
#include <vector>

#include "game/framework/Preference.h"
#include "game/framework/SoundMgr.h"
#include "platform/core/Log.h"
#include "tests/game/framework/SoundFixture.h"

namespace gg {
namespace {

using SoundMgrTest = test::SoundFixture;

// A snapshot of plain pointers, so that two snapshots show whether the pool holds the same sources
// in the same order.
std::vector<pf::AudioSource*> Pool() {
    std::vector<pf::AudioSource*> pool;
    for (const auto& s : SoundMgr::sPlayer2D) pool.push_back(s.Get());
    return pool;
}

// Counts the sources really present under the node, so one dropped from the pool list but left on
// the node would show.
int SourcesOn(const pf::Node& node) {
    std::vector<pf::AudioSource*> all;
    node.GetComponentsInChildren(all, true);
    return int(all.size());
}

TEST_F(SoundMgrTest, CreationFillsThePoolAndLoadsTheLevelsFromThePreferences) {
    // Written before CreateMgr(), since creation reads the levels.
    Preference::PutFloat(Preference::KEY_SOUND_VOL, 0.3f);
    Preference::PutFloat(Preference::KEY_MUSIC_VOL, 0.6f);
    std::vector<SoundType> told;
    // The listeners refer to a local vector. The fixture's TearDown clears them before it writes
    // any level, so they are not called once the vector is gone.
    SoundMgr::OnSoundVolChangeCB = [&](SoundType t) { told.push_back(t); };
    SoundMgr::OnMusicVolChangeCB = [&](SoundType t) { told.push_back(t); };
    SoundMgr* mgr = CreateMgr(3);
    EXPECT_EQ(SoundMgr::Ins(), mgr);
    EXPECT_EQ(SoundMgr::sPlayer2D.size(), 3u);
    EXPECT_EQ(SourcesOn(mgr->node()), 3);
    EXPECT_FLOAT_EQ(SoundMgr::SoundVol(), 0.3f);
    EXPECT_FLOAT_EQ(SoundMgr::MusicVol(), 0.6f);
    EXPECT_EQ(told, (std::vector<SoundType>{SoundType::Sound, SoundType::Music}));
}

TEST_F(SoundMgrTest, ASixthEffectGrowsThePoolAndIdleSourcesAreReused) {
    SoundMgr* mgr = CreateMgr();
    auto put = Clip("put", 1);
    std::vector<pf::AudioSource*> initial = Pool();
    for (int i = 0; i < 5; ++i) SoundMgr::SoundPlay(put, 1, 1);
    EXPECT_EQ(Pool(), initial);
    for (pf::AudioSource* s : initial) EXPECT_TRUE(s->IsPlaying());

    // All five sources are busy, so the sixth effect adds one source to the pool and to the node.
    SoundMgr::SoundPlay(put, 1, 1);
    ASSERT_EQ(SoundMgr::sPlayer2D.size(), 6u);
    EXPECT_TRUE(SoundMgr::sPlayer2D[5]->IsPlaying());
    EXPECT_EQ(SourcesOn(mgr->node()), 6);
    EXPECT_EQ(PlayedCount(), 6);

    // The clips last 1 s, so after 1.2 s the whole pool is idle and the first source is taken
    // again.
    RunSeconds(1.2f);
    SoundMgr::SoundPlay(put, 1, 1);
    EXPECT_EQ(SoundMgr::sPlayer2D.size(), 6u);
    EXPECT_TRUE(initial[0]->IsPlaying());
    EXPECT_EQ(SourcesOn(mgr->node()), 6);
}

TEST_F(SoundMgrTest, ASoundLevelChangeKeepsOnlyThePlayingSourcesAtTheNewLevel) {
    CreateMgr();
    auto put = Clip("put", 1);
    SoundMgr::SoundPlay(put, 1, 1);
    SoundMgr::SoundPlay(put, 1, 0.5f);
    std::vector<pf::AudioSource*> playing = {Pool()[0], Pool()[1]};

    SoundMgr::SetSoundVol(0.5f);
    // The three idle sources of the five are dropped; the two playing ones stay, in order.
    EXPECT_EQ(Pool(), playing);
    // Both end at 0.5, although the second was started at half volume: the new level replaces a
    // play's own scale, where a product would give 0.25.
    for (pf::AudioSource* s : playing) EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
    for (const auto& p : Mixer().History()) EXPECT_FLOAT_EQ(Mixer().VolumeOf(p.voice), 0.5f);

    // The pool grows again as effects need it.
    SoundMgr::SoundPlay(put, 1, 1);
    // Both remaining sources are busy, so this effect brings the pool from two to three.
    EXPECT_EQ(SoundMgr::sPlayer2D.size(), 3u);
}

TEST_F(SoundMgrTest, LevelWritesAreClamped) {
    struct Case {
        void (*set)(float);
        float (*get)();
        float written;
        float stored;
    };
    const Case cases[] = {
        {SoundMgr::SetSoundVol, SoundMgr::SoundVol, 1.5f, 1},
        {SoundMgr::SetSoundVol, SoundMgr::SoundVol, -0.2f, 0},
        {SoundMgr::SetMusicVol, SoundMgr::MusicVol, 7, 1},
        {SoundMgr::SetMusicVol, SoundMgr::MusicVol, -1, 0},
        {SoundMgr::SetGlobalVol, SoundMgr::GlobalVol, 2, 1},
        {SoundMgr::SetGlobalVol, SoundMgr::GlobalVol, 0.25f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        // Back to 1 before each case, so that a value left by an earlier case cannot pass for this
        // one's result.
        ResetStatics();
        c.set(c.written);
        EXPECT_FLOAT_EQ(c.get(), c.stored);
    }
    ResetStatics();
    SoundMgr::SetSoundVol(-0.2f);
    // The negative write was stored as 0, which counts as mute; 0.01 already counts as audible.
    EXPECT_TRUE(SoundMgr::MuteSound());
    SoundMgr::SetSoundVol(0.01f);
    EXPECT_FALSE(SoundMgr::MuteSound());
}

TEST_F(SoundMgrTest, TheGlobalLevelScalesEveryVolumeTheManagerSets) {
    CreateMgr();
    SoundMgr::SetGlobalVol(0.5f);
    SoundMgr::SetMusicVol(0.5f);
    SoundMgr::SoundPlay(Clip("put"), 1, 0.8f);
    SoundMgr::MusicPlay(false, Clip("bgm"));
    ASSERT_EQ(PlayedCount(), 2);
    // The effect plays at 0.8 × sound level 1 × global 0.5 = 0.4, the music at 0.5 × 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Mixer().History()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(Mixer().History()[1].volume, 0.25f);
    SoundMgr::SetGlobalVol(1);
    // The running music follows at once: 0.5 × 1.
    EXPECT_FLOAT_EQ(SoundMgr::sMusic2D->Volume(), 0.5f);
}

TEST_F(SoundMgrTest, ListenerErrorsAreLoggedAndTheLevelStillChanges) {
    std::vector<SoundType> told;
    SoundMgr::OnMusicVolChangeCB = [&](SoundType t) {
        told.push_back(t);
        throw std::runtime_error("music listener broke");
    };
    SoundMgr::OnSoundVolChangeCB = [&](SoundType t) {
        told.push_back(t);
        // Not a std::exception, so a handler for that type alone would let it through.
        throw 42;
    };
    pf::LogCapture log;
    EXPECT_NO_THROW(SoundMgr::SetGlobalVol(0.4f));
    EXPECT_FLOAT_EQ(SoundMgr::GlobalVol(), 0.4f);
    // The sound listener is still called after the music listener threw.
    EXPECT_EQ(told, (std::vector<SoundType>{SoundType::Music, SoundType::Sound}));
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("music listener broke"));
}

TEST_F(SoundMgrTest, MusicIsKnownByItsClipName) {
    CreateMgr();
    auto bgm = Clip("bgm", 10);
    SoundMgr::MusicPlay(false, bgm);
    EXPECT_TRUE(SoundMgr::isMusicPlaying());
    EXPECT_TRUE(Mixer().History()[0].loop);
    SoundMgr::MusicPlay(false, bgm);
    // A different clip object with the same name counts as the same music, so nothing restarts.
    SoundMgr::MusicPlay(false, std::make_shared<pf::AudioClip>("bgm", 10));
    EXPECT_EQ(PlayedCount(), 1);

    // Passing true restarts the same clip; the count of one playing voice shows that the old voice
    // was stopped.
    SoundMgr::MusicPlay(true, bgm);
    EXPECT_EQ(PlayedCount(), 2);
    EXPECT_EQ(Mixer().PlayingCount(), 1);

    SoundMgr::MusicClear();
    EXPECT_FALSE(SoundMgr::isMusicPlaying());
    EXPECT_FALSE(bgm->IsLoaded());
    // The source keeps its clip after MusicClear(), so the next play must not take the matching
    // name as a sign that the music is still running.
    EXPECT_EQ(SoundMgr::sMusic2D->Clip(), bgm);
    SoundMgr::MusicPlay(false, bgm);
    EXPECT_TRUE(SoundMgr::isMusicPlaying());
    EXPECT_EQ(PlayedCount(), 3);

    SoundMgr::MusicPlay(false, Clip("other", 10));
    EXPECT_EQ(Mixer().History().back().clip, "other");
    EXPECT_EQ(Mixer().PlayingCount(), 1);
}

TEST_F(SoundMgrTest, MusicByNameLoadsTheClip) {
    CreateMgr();
    Clip("music/bgm", 10);
    SoundMgr::MusicPlay(false, "music/bgm");
    ASSERT_EQ(PlayedCount(), 1);
    EXPECT_EQ(Mixer().History()[0].clip, "music/bgm");
}

TEST_F(SoundMgrTest, AMissingClipIsLoggedWithTheFixedMessage) {
    CreateMgr();
    pf::LogCapture log;
    EXPECT_EQ(SoundMgr::GetAudioClip("sounds/nope"), nullptr);
    SoundMgr::MusicPlay(false, "sounds/nope");
    ASSERT_EQ(log.Lines().size(), 2u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, pf::LogLevel::Error);
        // The whole text is compared, so spacing counts too.
        EXPECT_EQ(line.text, "AudioManager GetAudioClip error: sounds/nopeis not AudioClip ! ");
    }
    EXPECT_EQ(PlayedCount(), 0);
}

TEST_F(SoundMgrTest, DelayedPlaysWaitForGameTime) {
    CreateMgr();
    auto put = Clip("put", 0.1f);
    // A delay of 0 plays within the call, before any frame.
    SoundMgr::SoundPlayDelay(put, 0);
    EXPECT_EQ(PlayedCount(), 1);

    SoundMgr::SoundPlayDelay(put, 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(PlayedCount(), 1);
    RunSeconds(0.2f);
    EXPECT_EQ(PlayedCount(), 2);

    runtime.clock.SetTimeScale(0);
    SoundMgr::SoundPlayDelay(put, 0.5f);
    // The 0.5 s delay stands still at scale 0 and runs out only in the 0.6 s after time resumes.
    RunSeconds(2);
    EXPECT_EQ(PlayedCount(), 2);
    runtime.clock.SetTimeScale(1);
    RunSeconds(0.6f);
    EXPECT_EQ(PlayedCount(), 3);
}

// A missing clip is a fault of the art a device may have: nothing plays and
// nothing breaks. (A scene without a manager is a wiring hole, caught where
// the scene is built.)
TEST_F(SoundMgrTest, NothingToPlayNeverCrashes) {
    pf::LogCapture log;
    CreateMgr();
    SoundMgr::SoundPlay(nullptr, 1, 1);
    // The typed empty clip selects the overload that takes a clip rather than a name.
    SoundMgr::MusicPlay(false, SoundMgr::Clip{});
    SoundMgr::MusicPlay2D(nullptr, false, 1);
    EXPECT_EQ(PlayedCount(), 0);
    // A null clip is skipped silently, unlike a name that cannot be found, which is logged.
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 0);
}

TEST_F(SoundMgrTest, APersistentDuplicateKeepsTheFirstManagersPoolAndLevels) {
    SoundMgr* first = CreateMgr(5, true);
    std::vector<pf::AudioSource*> pool = Pool();
    Preference::PutFloat(Preference::KEY_SOUND_VOL, 0.2f);
    SoundMgr* second = CreateMgr(2, true);
    EXPECT_EQ(SoundMgr::Ins(), first);
    EXPECT_TRUE(second->IsThisDestroy());
    EXPECT_EQ(Pool(), pool);
    // The stored 0.2 was not loaded: the duplicate leaves the levels alone as well as the pool,
    // despite its own count of 2.
    EXPECT_FLOAT_EQ(SoundMgr::SoundVol(), 1);
}

}  // namespace
}  // namespace gg
