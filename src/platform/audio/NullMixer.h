// A mixer without a sound device: it records every voice started (clip name,
// volume, loop, one-shot) and lets it "play" for the clip's length on the
// clock's unscaled time, so is-playing ends as it would with sound. Used by
// tests, the driver, and a game whose audio device could not be opened.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"

namespace pf {

class Clock;

class NullMixer : public AudioMixer {
  public:
    struct Played {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
        double time = 0;  // unscaled clock time at the start
        VoiceId voice = kNoVoice;
    };

    // Clips not added by hand are looked up as files under assetDir (if any);
    // a WAVE file gives its real length.
    explicit NullMixer(const Clock& clock, std::filesystem::path assetDir = {});

    // Makes a clip known without a file.
    std::shared_ptr<AudioClip> AddClip(const std::string& name, float length);

    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    VoiceId Start(const AudioClip& clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void UnloadData(AudioClip& clip) override;

    // Every voice started so far, oldest first.
    const std::vector<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    // The current volume of a voice (0 once it has ended).
    float VolumeOf(VoiceId voice) const;
    int PlayingCount() const;

  private:
    struct Voice {
        std::string clip;
        double start = 0;
        float length = 0;
        float volume = 1;
        bool loop = false;
    };

    double Now() const;
    bool Plays(const Voice& voice) const;
    void DropEnded();

    const Clock& clock_;
    std::filesystem::path assetDir_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<Played> history_;
    VoiceId nextVoice_ = 1;
};

}  // namespace pf
