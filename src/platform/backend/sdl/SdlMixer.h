// The audio mixer over SDL2_mixer: clips are files under the asset folder,
// decoded into chunks on their first play (a WAVE file's length comes from
// its header; other files are decoded when loaded); every voice is one mixer
// channel. Channels grow when all are busy. Owns the audio device while it
// lives.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioMixer.h"

struct Mix_Chunk;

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

    int ChannelCount() const { return int(channelVoice_.size()); }

  private:
    struct Entry {
        std::shared_ptr<AudioClip> clip;
        std::filesystem::path file;
        Mix_Chunk* chunk = nullptr;
        bool undecodable = false;  // logged once; plays nothing after
    };

    explicit SdlMixer(std::filesystem::path assetDir);
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    float LengthOf(const Mix_Chunk& chunk) const;
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    int ChannelOf(VoiceId voice) const;

    std::filesystem::path assetDir_;
    std::map<std::string, Entry, std::less<>> clips_;
    std::vector<VoiceId> channelVoice_;  // the voice each channel last started
    std::unordered_map<VoiceId, int> voiceChannel_;
    VoiceId nextVoice_ = 1;
    int bytesPerSecond_ = 0;
};

}  // namespace pf
