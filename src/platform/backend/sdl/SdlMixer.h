// The audio mixer on SDL's own audio device: clips are WAVE files under the
// asset folder, decoded by SDL and converted once to the device's format on
// their first play (a file's length comes from its header, so sounds never
// played cost neither start time nor memory); the voices are mixed by a
// VoiceMixer in the device's callback. The game thread changes voices only
// under the device's lock. Owns the audio device while it lives.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_audio.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/VoiceMixer.h"

namespace pf {

class SdlMixer : public AudioMixer {
  public:
    // Opens the default audio device; null after one error line when it
    // cannot (the caller then runs silent on a NullMixer).
    static std::unique_ptr<SdlMixer> Open(std::filesystem::path assetDir);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    std::shared_ptr<AudioClip> LoadClip(std::string_view name) override;
    VoiceId Start(const AudioClip& clip, const VoiceStart& start) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    void UnloadData(AudioClip& clip) override;

    // The voice table's size: it grows when every voice is busy.
    std::size_t VoiceSlots() const;

  private:
    struct Entry {
        std::shared_ptr<AudioClip> clip;
        std::filesystem::path file;
        std::vector<std::int16_t> samples;  // in the device's format once decoded
        bool decoded = false;
        bool undecodable = false;  // logged once; plays nothing after
    };

    explicit SdlMixer(std::filesystem::path assetDir);
    bool OpenDevice();
    static void SDLCALL Fill(void* voices, Uint8* stream, int bytes);
    template <class Fn>
    auto Locked(Fn&& fn) const;

    Entry* EntryOf(const AudioClip& clip);
    // Decodes the file into the device's format; false after one log line.
    bool Decode(Entry& entry);
    bool DeviceLost();

    std::filesystem::path assetDir_;
    std::map<std::string, Entry, std::less<>> clips_;
    VoiceMixer voices_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool lostLogged_ = false;
};

}  // namespace pf
