#include "platform/backend/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/audio/WavHeader.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

constexpr int kInitialChannels = 16;

int MixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::filesystem::path assetDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("Audio: cannot start SDL audio (") + SDL_GetError() +
                   "); the game runs silent");
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Error(std::string("Audio: cannot open the audio device (") + Mix_GetError() +
                   "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixer>(new SdlMixer(std::move(assetDir)));
}

SdlMixer::SdlMixer(std::filesystem::path assetDir) : assetDir_(std::move(assetDir)) {
    Mix_AllocateChannels(kInitialChannels);
    channelVoice_.assign(kInitialChannels, kNoVoice);
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        bytesPerSecond_ = frequency * channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    }
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    for (auto& [name, entry] : clips_) {
        if (entry.chunk != nullptr) Mix_FreeChunk(entry.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

float SdlMixer::LengthOf(const Mix_Chunk& chunk) const {
    return bytesPerSecond_ > 0 ? float(double(chunk.alen) / bytesPerSecond_) : 0.0f;
}

std::shared_ptr<AudioClip> SdlMixer::LoadClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.clip;
    std::filesystem::path file = AudioClip::FindFile(assetDir_, name);
    if (file.empty()) return nullptr;
    // A WAVE file's header gives its length; its samples wait for the
    // first play, so sounds never played cost neither start time nor memory.
    if (std::optional<WavHeader> header = WavHeader::Read(file)) {
        auto clip = std::make_shared<AudioClip>(std::string(name), header->Seconds());
        clips_.emplace(std::string(name), Entry{clip, file, nullptr});
        return clip;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (chunk == nullptr) {
        Log::Error("Audio: cannot decode " + file.string() + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::string(name), LengthOf(*chunk));
    clips_.emplace(std::string(name), Entry{clip, file, chunk});
    return clip;
}

Mix_Chunk* SdlMixer::ChunkOf(const AudioClip& clip) {
    auto it = clips_.find(clip.Name());
    if (it == clips_.end()) {
        if (LoadClip(clip.Name()) == nullptr) return nullptr;
        it = clips_.find(clip.Name());
    }
    Entry& entry = it->second;
    if (entry.chunk == nullptr && !entry.undecodable) {
        entry.chunk = Mix_LoadWAV(entry.file.c_str());
        if (entry.chunk == nullptr) {
            entry.undecodable = true;
            Log::Error("Audio: cannot decode " + entry.file.string() + " (" + Mix_GetError() + ")");
            return nullptr;
        }
    }
    if (entry.chunk == nullptr) return nullptr;
    entry.clip->SetLoaded(true);
    return entry.chunk;
}

int SdlMixer::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) return channel;
    // Every channel busy: one-shots overlap without bound, so grow.
    int grown = std::max(kInitialChannels, ChannelCount() * 2);
    Mix_AllocateChannels(grown);
    channelVoice_.resize(size_t(grown), kNoVoice);
    return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
}

AudioMixer::VoiceId SdlMixer::Start(const AudioClip& clip, const VoiceStart& start) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (chunk == nullptr) return kNoVoice;
    int channel = PlayOnFreeChannel(chunk, start.loop);
    if (channel < 0 || channel >= ChannelCount()) {
        Log::Error("Audio: cannot play '" + clip.Name() + "' (" + Mix_GetError() + ")");
        return kNoVoice;
    }
    Mix_Volume(channel, MixVolume(start.volume));
    voiceChannel_.erase(channelVoice_[size_t(channel)]);
    VoiceId id = nextVoice_++;
    channelVoice_[size_t(channel)] = id;
    voiceChannel_[id] = channel;
    return id;
}

int SdlMixer::ChannelOf(VoiceId voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

void SdlMixer::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlMixer::UnloadData(AudioClip& clip) {
    auto it = clips_.find(clip.Name());
    if (it == clips_.end() || it->second.chunk == nullptr) return;
    for (int channel = 0; channel < ChannelCount(); ++channel) {
        if (Mix_GetChunk(channel) == it->second.chunk) Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(it->second.chunk);
    it->second.chunk = nullptr;
    it->second.clip->SetLoaded(false);
}

}  // namespace pf
