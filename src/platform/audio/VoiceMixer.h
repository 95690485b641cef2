// The mixing of a sound device: a table of voices, each playing interleaved
// signed 16-bit samples (already in the device's rate and channel count) at
// its own volume, once or looping, summed and clamped into the device's
// buffer. It knows no device and no thread: the owner calls Mix from the
// device's callback and everything else under the device's lock, so Mix
// never allocates and never waits. Samples belong to the owner and must
// outlive every voice playing them (StopSamples ends those voices).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

class VoiceMixer {
  public:
    using VoiceId = std::uint64_t;
    static constexpr VoiceId kNoVoice = 0;

    struct Samples {
        const std::int16_t* data = nullptr;
        std::size_t frames = 0;  // of `channels` samples each
    };

    // A table of initialVoices to start with; it grows when all are busy.
    explicit VoiceMixer(int channels, std::size_t initialVoices = 16);

    // Starts a voice at the samples' beginning; a clip without frames gives
    // a voice that has ended already.
    VoiceId Start(Samples samples, float volume, bool loop);
    void Stop(VoiceId voice);
    // Clamped to [0, 1].
    void SetVolume(VoiceId voice, float volume);
    bool IsPlaying(VoiceId voice) const;
    // Ends every voice playing these samples, so their owner may free them.
    void StopSamples(const std::int16_t* data);
    void StopAll();

    // Writes `frames` frames of the voices' sum into out and moves them on.
    void Mix(std::int16_t* out, std::size_t frames);

    int Channels() const { return channels_; }
    std::size_t VoiceSlots() const { return voices_.size(); }

  private:
    struct Voice {
        VoiceId id = kNoVoice;  // kNoVoice: a free slot
        Samples samples;
        std::size_t position = 0;  // in frames
        std::int32_t gain = 0;     // volume in units of 1/kUnity
        bool loop = false;
    };

    static constexpr std::int32_t kUnity = 1 << 15;
    static std::int32_t Gain(float volume);

    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    Voice& FreeSlot();
    // Adds up to `frames` frames of the voice into acc; ends it at its clip's end.
    void Accumulate(Voice& voice, std::int32_t* acc, std::size_t frames) const;

    int channels_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace pf
