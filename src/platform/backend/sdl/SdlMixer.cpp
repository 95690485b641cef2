/*
 * Plays clips by name through an SDL audio device whose callback pulls mixed samples from the
 * shared voice table. LoadClip finds a file and caches an entry for it, Start decodes the samples
 * if they are absent and hands a voice a pointer to them, and UnloadData ends those voices before
 * freeing the samples. The callback runs on SDL's audio thread, so the game side touches the
 * voices under the device lock, while the clip table is used without it.
 */
#include "platform/backend/sdl/SdlMixer.h"

#include <SDL.h>

#include <optional>

#include "platform/audio/WavHeader.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

// The device's format is asked for without allowing changes: SDL converts
// to whatever the hardware takes, and the mixer only ever sees this.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr Uint16 kBufferFrames = 1024;

std::string SdlError() {
    return SDL_GetError();
}

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::filesystem::path assetDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error("Audio: cannot start SDL audio (" + SdlError() + "); the game runs silent");
        return nullptr;
    }
    std::unique_ptr<SdlMixer> mixer(new SdlMixer(std::move(assetDir)));
    // On failure the returning mixer is destroyed, and its destructor stops the audio subsystem
    // again. The error text is read before that happens.
    if (!mixer->OpenDevice()) {
        Log::Error("Audio: cannot open the audio device (" + SdlError() +
                   "); the game runs silent");
        return nullptr;
    }
    return mixer;
}

SdlMixer::SdlMixer(std::filesystem::path assetDir)
    : assetDir_(std::move(assetDir)), voices_(kChannels) {}

SdlMixer::~SdlMixer() {
    // Closing waits for the callback to return, so the voices and their
    // samples are freed only after it.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixer::OpenDevice() {
    SDL_AudioSpec desired{};
    desired.freq = kRate;
    desired.format = AUDIO_S16SYS;
    desired.channels = kChannels;
    desired.samples = kBufferFrames;
    desired.callback = &SdlMixer::Fill;
    // The callback keeps this address, so the mixer must stay where it is in memory until the
    // device is closed.
    desired.userdata = &voices_;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &spec_, 0);
    if (device_ == 0) return false;
    // SDL opens a device paused; the callback runs only from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SDLCALL SdlMixer::Fill(void* voices, Uint8* stream, int bytes) {
    auto& mixer = *static_cast<VoiceMixer*>(voices);
    // A frame is one 16-bit sample for each channel, so 4 bytes in stereo: a 4096-byte buffer asks
    // for 1024 frames.
    std::size_t frameBytes = sizeof(std::int16_t) * std::size_t(mixer.Channels());
    mixer.Mix(reinterpret_cast<std::int16_t*>(stream), std::size_t(bytes) / frameBytes);
}

// Runs fn while the callback is held off and returns its result. The guard unlocks after the
// result has been computed, and also if fn throws.
template <class Fn>
auto SdlMixer::Locked(Fn&& fn) const {
    struct Unlock {
        SDL_AudioDeviceID device;
        ~Unlock() { SDL_UnlockAudioDevice(device); }
    };
    SDL_LockAudioDevice(device_);
    Unlock unlock{device_};
    return fn();
}

std::shared_ptr<AudioClip> SdlMixer::LoadClip(std::string_view name) {
    // Only clips that were made are cached; a name with no file is looked up again on the next
    // call.
    if (auto it = clips_.find(name); it != clips_.end()) return it->second.clip;
    std::filesystem::path file = AudioClip::FindFile(assetDir_, name);
    if (file.empty()) return nullptr;
    // A WAVE file's header gives its length; its samples wait for the
    // first play.
    Entry entry;
    entry.file = file;
    if (std::optional<WavHeader> header = WavHeader::Read(file)) {
        entry.clip = std::make_shared<AudioClip>(std::string(name), header->Seconds());
    } else {
        if (!Decode(entry)) return nullptr;
        // Samples are interleaved, so 88200 of them are 44100 stereo frames, one second at 44100
        // Hz.
        double frames = double(entry.samples.size()) / kChannels;
        entry.clip = std::make_shared<AudioClip>(std::string(name), float(frames / spec_.freq));
    }
    return clips_.emplace(std::string(name), std::move(entry)).first->second.clip;
}

bool SdlMixer::Decode(Entry& entry) {
    SDL_AudioSpec source{};
    Uint8* wav = nullptr;
    Uint32 wavBytes = 0;
    if (SDL_LoadWAV(entry.file.c_str(), &source, &wav, &wavBytes) == nullptr) {
        Log::Error("Audio: cannot decode " + entry.file.string() + " (" + SdlError() + ")");
        return false;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(source.format, source.channels, source.freq,
                                                 AUDIO_S16SYS, kChannels, spec_.freq);
    // Flushing pushes out what the converter still holds back, so the end of the sound is not cut
    // off.
    bool converted = stream != nullptr && SDL_AudioStreamPut(stream, wav, int(wavBytes)) == 0 &&
                     SDL_AudioStreamFlush(stream) == 0;
    if (converted) {
        int bytes = SDL_AudioStreamAvailable(stream);
        entry.samples.resize(std::size_t(bytes) / sizeof(std::int16_t));
        converted = SDL_AudioStreamGet(stream, entry.samples.data(), bytes) == bytes;
    }
    if (!converted) {
        Log::Error("Audio: cannot decode " + entry.file.string() + " (" + SdlError() + ")");
        entry.samples.clear();
    }
    // Both the stream and the WAVE buffer are released here on success and failure alike.
    if (stream != nullptr) SDL_FreeAudioStream(stream);
    SDL_FreeWAV(wav);
    entry.decoded = converted;
    return converted;
}

// Returns the entry with its samples ready, or null when the clip cannot be found or decoded. A
// clip missing from this mixer's table is loaded by its name first.
SdlMixer::Entry* SdlMixer::EntryOf(const AudioClip& clip) {
    auto it = clips_.find(clip.Name());
    if (it == clips_.end()) {
        if (LoadClip(clip.Name()) == nullptr) return nullptr;
        it = clips_.find(clip.Name());
    }
    Entry& entry = it->second;
    // A failed decode is remembered, so the file is not tried and logged on each play. Unloading
    // clears only the decoded flag, so an unloaded clip is decoded again here.
    if (!entry.decoded && !entry.undecodable && !Decode(entry)) entry.undecodable = true;
    return entry.decoded ? &entry : nullptr;
}

bool SdlMixer::DeviceLost() {
    if (SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return false;
    // An unplugged device never calls back again: its voices would play
    // forever, so they end, and nothing new starts.
    Locked([this] { voices_.StopAll(); });
    return true;
}

AudioMixer::VoiceId SdlMixer::Start(const AudioClip& clip, const VoiceStart& start) {
    Entry* entry = EntryOf(clip);
    if (entry == nullptr) return kNoVoice;
    entry->clip->SetLoaded(true);
    if (DeviceLost()) {
        // The flag is never reset, so a lost device is logged once for the mixer's life and not at
        // each sound.
        if (!lostLogged_) Log::Error("Audio: cannot play '" + clip.Name() + "' (device lost)");
        lostLogged_ = true;
        return kNoVoice;
    }
    // The voice gets a bare pointer into the entry's vector, which must not change or be freed
    // while a voice reads it.
    VoiceMixer::Samples samples{entry->samples.data(), entry->samples.size() / kChannels};
    return Locked([&] { return voices_.Start(samples, start.volume, start.loop); });
}

void SdlMixer::Stop(VoiceId voice) {
    Locked([&] { voices_.Stop(voice); });
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    Locked([&] { voices_.SetVolume(voice, volume); });
}

bool SdlMixer::IsPlaying(VoiceId voice) const {
    return Locked([&] { return voices_.IsPlaying(voice); });
}

std::size_t SdlMixer::VoiceSlots() const {
    return Locked([&] { return voices_.VoiceSlots(); });
}

void SdlMixer::UnloadData(AudioClip& clip) {
    auto it = clips_.find(clip.Name());
    if (it == clips_.end() || !it->second.decoded) return;
    Entry& entry = it->second;
    // Voices are matched by the address of their samples, so this has to come before the vector is
    // emptied.
    Locked([&] { voices_.StopSamples(entry.samples.data()); });
    // Freed outside the lock: the callback no longer reads them.
    std::vector<std::int16_t>().swap(entry.samples);
    entry.decoded = false;
    entry.clip->SetLoaded(false);
}

}  // namespace pf
