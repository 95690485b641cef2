/*
 * Plays clips through an AudioSource into a NullMixer, which records each started voice and lets
 * it run out on the runtime's clock, so that the tests can ask what was started and what still
 * plays without hearing it. Time passes only when a test runs frames. The tests at the end leave
 * the source out: they write small WAV files to a temporary directory and check how NullMixer
 * finds them and works out their length.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/Runtime.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullMixer.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

// Puts one source into a fresh runtime with two clips, 0.5 s and 3 s long, so that a test can let
// one end while the other still plays.
class AudioSourceTest : public testing::Test {
  protected:
    AudioSourceTest() {
        auto owned = std::make_unique<NullMixer>(rt.clock);
        // The runtime takes ownership of the mixer on the next line, so the plain pointer for
        // inspecting it must be taken before the move. It is valid as long as rt is.
        mixer = owned.get();
        rt.SetMixer(std::move(owned));
        source = rt.scene.CreateNode("sound")->AddComponent<AudioSource>();
        shortClip = mixer->AddClip("sounds/put", 0.5f);
        longClip = mixer->AddClip("sounds/music", 3.0f);
    }
    void Run(float seconds) {
        // Steps of 0.1 s add up with float error; the small margin keeps that from adding a frame.
        // For 0.3 the loop runs at 0, 0.1 and 0.2 and then stops, which makes three frames.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) rt.Frame(0.1f);
    }

    Runtime rt;
    NullMixer* mixer = nullptr;
    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> shortClip;
    std::shared_ptr<AudioClip> longClip;
};

TEST_F(AudioSourceTest, OneShotPlaysTheClipPassedInAtScaledVolumeAndOverlaps) {
    // The source's own clip differs from the one passed in, so the history shows which of them was
    // used.
    source->SetClip(longClip);
    source->SetVolume(0.8f);
    source->PlayOneShot(shortClip, 0.5f);
    source->PlayOneShot(shortClip, 1.0f);
    source->SetPitch(-2.5f);

    ASSERT_EQ(mixer->History().size(), 2u);
    EXPECT_EQ(mixer->History()[0].clip, "sounds/put");
    // The recorded volume is the source's times the call's: 0.8 * 0.5 = 0.4, and 0.8 * 1 for the
    // second.
    EXPECT_FLOAT_EQ(mixer->History()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(mixer->History()[1].volume, 0.8f);
    EXPECT_TRUE(mixer->History()[0].oneShot);
    EXPECT_FALSE(mixer->History()[0].loop);
    EXPECT_EQ(mixer->PlayingCount(), 2);
    // A negative pitch is kept as given, and the two voices counted above go on under it.
    EXPECT_FLOAT_EQ(source->Pitch(), -2.5f);
}

TEST_F(AudioSourceTest, IsPlayingLastsWhileAnythingPlaysOnTheSource) {
    source->SetClip(shortClip);
    source->Play();
    Run(0.3f);
    source->PlayOneShot(longClip);
    Run(0.4f);  // the clip of Play has ended, the one-shot has not
    EXPECT_TRUE(source->IsPlaying());
    // The one-shot began at 0.3 s and lasts 3 s, so it ends at 3.3; this run takes the clock to
    // 3.4.
    Run(2.7f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingPlayRunsUntilStoppedAndStopEndsOneShotsToo) {
    source->SetClip(shortClip);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(longClip);
    // Five seconds outlast both clips, so only the loop can still be playing.
    Run(5.0f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_TRUE(mixer->History()[0].loop);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(mixer->PlayingCount(), 0);
}

TEST_F(AudioSourceTest, PlayRestartsTheOwnClipButKeepsOneShots) {
    source->SetClip(longClip);
    source->Play();
    source->PlayOneShot(longClip);
    source->Play();
    // The history counts starts and never shrinks: own clip, one-shot, own clip again. Two are
    // left playing because the second Play replaced the first one's voice.
    EXPECT_EQ(mixer->History().size(), 3u);
    EXPECT_EQ(mixer->PlayingCount(), 2);
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToEverythingPlaying) {
    source->SetClip(longClip);
    source->Play();
    source->PlayOneShot(longClip, 0.5f);
    AudioMixer::VoiceId own = mixer->History()[0].voice;
    AudioMixer::VoiceId shot = mixer->History()[1].voice;

    source->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(mixer->VolumeOf(own), 0.6f);
    // A one-shot keeps its own scale of 0.5 while it plays, so the new source volume gives 0.6 *
    // 0.5 = 0.3. Mute must not lose that scale, as the value after unmuting shows.
    EXPECT_FLOAT_EQ(mixer->VolumeOf(shot), 0.3f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(mixer->VolumeOf(own), 0.0f);
    EXPECT_FLOAT_EQ(mixer->VolumeOf(shot), 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(mixer->VolumeOf(shot), 0.3f);
    source->SetVolume(7.0f);
    // Volumes above 1 are cut to 1.
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

TEST_F(AudioSourceTest, InactiveSourceLogsOnceAndPlaysNothingAndDeactivationStops) {
    source->SetClip(longClip);
    source->Play();
    source->GetNode()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());

    LogCapture log;
    source->Play();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The one entry is the Play made while the node was active; the refused one leaves no trace in
    // the history.
    EXPECT_EQ(mixer->History().size(), 1u);
}

TEST_F(AudioSourceTest, OneShotWithoutClipLogsAndPlaysNothing) {
    LogCapture log;
    source->PlayOneShot(nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(mixer->History().empty());
}

TEST_F(AudioSourceTest, UnloadingDataStopsTheClipAndTheNextPlayLoadsItAgain) {
    source->SetClip(longClip);
    source->Play();
    // Voices read the clip's data, so unloading has to end them. The source keeps the clip itself,
    // which is why the next Play can load it again.
    longClip->UnloadAudioData();
    EXPECT_FALSE(longClip->IsLoaded());
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(longClip->IsLoaded());
    EXPECT_TRUE(source->IsPlaying());
}

// A 16-bit PCM header whose data chunk declares dataBytes; the data itself follows only when
// the caller writes it.
std::ofstream WriteWavHeader(const std::filesystem::path& path, int sampleRate, int channels,
                             std::uint32_t dataBytes) {
    std::ofstream out(path, std::ios::binary);
    // The integers go out in the byte order of the machine, which suits WAV's little-endian fields
    // only on a little-endian host.
    auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(std::uint16_t(channels));
    u32(std::uint32_t(sampleRate));
    // Bytes per second: 22050 Hz in stereo with 2-byte samples makes 88200. The length of a clip
    // is its data size divided by this.
    u32(std::uint32_t(sampleRate * channels * 2));
    u16(std::uint16_t(channels * 2));
    u16(16);
    out.write("LIST", 4);  // a chunk the reader must skip
    u32(4);
    out.write("INFO", 4);
    out.write("data", 4);
    u32(dataBytes);
    // The stream is returned open and positioned right after the header, so the caller can append
    // the samples or drop it to leave the data out.
    return out;
}

// The sample count is per channel: 11025 in stereo are 11025 * 2 * 2 = 44100 bytes, half a second
// at 22050 Hz.
void WriteWav(const std::filesystem::path& path, int sampleRate, int channels, int samples) {
    std::uint32_t data = std::uint32_t(samples * channels * 2);
    std::ofstream out = WriteWavHeader(path, sampleRate, channels, data);
    std::vector<char> silence(data, 0);
    out.write(silence.data(), std::streamsize(silence.size()));
}

TEST(NullMixerTest, LoadsClipsByNameFromAssetFilesWithTheirLength) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "nullmixer-assets";
    std::filesystem::create_directories(dir / "sounds");
    WriteWav(dir / "sounds" / "hand.wav", 22050, 2, 11025);
    std::ofstream(dir / "sounds" / "broken.wav") << "not a wave file";
    Clock clock;
    NullMixer mixer(clock, dir);

    std::shared_ptr<AudioClip> byPath = mixer.LoadClip("sounds/hand");
    ASSERT_NE(byPath, nullptr);
    EXPECT_FLOAT_EQ(byPath->Length(), 0.5f);
    // A bare name is looked up in the sounds folder, and asking twice gives the same clip object.
    EXPECT_EQ(mixer.LoadClip("hand"), mixer.LoadClip("hand"));
    EXPECT_EQ(mixer.LoadClip("sounds/missing"), nullptr);
    EXPECT_EQ(mixer.LoadClip("../sounds/hand"), nullptr);
    // A file that exists but cannot be read as WAV still yields a clip, of length 0; null is kept
    // for names that lead to no file.
    ASSERT_NE(mixer.LoadClip("broken"), nullptr);
    EXPECT_FLOAT_EQ(mixer.LoadClip("broken")->Length(), 0.0f);
    std::filesystem::remove_all(dir);
}

// A recorder that streams its WAV and never goes back to patch the size
// leaves the largest 32-bit size in the data chunk; it is as long as it
// says on 32-bit ARM too, where a long has 32 bits.
TEST(NullMixerTest, ADataChunkOfTheLargestDeclaredSizeKeepsItsLengthOn32BitBuilds) {
    std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "nullmixer-stream";
    std::filesystem::create_directories(dir / "sounds");
    // Only the header is written, so the length has to come from the declared size and not from
    // the size of the file.
    WriteWavHeader(dir / "sounds" / "stream.wav", 22050, 2, 0xFFFFFFFFu);
    Clock clock;
    NullMixer mixer(clock, dir);
    std::shared_ptr<AudioClip> clip = mixer.LoadClip("stream");
    ASSERT_NE(clip, nullptr);
    // 4294967295 bytes at 88200 per second are about 48696 s. Held in a signed 32-bit type, the
    // size would turn into -1 and the length would be negative.
    EXPECT_FLOAT_EQ(clip->Length(), float(4294967295.0 / (22050 * 2 * 2)));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace pf
