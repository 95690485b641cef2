/*
 * Simulates playback by comparing the clock with each voice's start and length, without ever
 * touching samples. Start records a voice both in the live table, which Stop and UnloadData
 * shrink, and in the history, which stays until it is cleared. Ended voices linger in the table
 * until the next Start, so every query tests Plays as well as presence.
 */
#include "platform/audio/NullMixer.h"

#include <algorithm>

#include "platform/audio/WavHeader.h"
#include "platform/time/Clock.h"

namespace pf {

NullMixer::NullMixer(const Clock& clock, std::filesystem::path assetDir)
    : clock_(clock), assetDir_(std::move(assetDir)) {}

std::shared_ptr<AudioClip> NullMixer::AddClip(const std::string& name, float length) {
    auto clip = std::make_shared<AudioClip>(name, std::max(0.0f, length));
    // A clip added again under the same name replaces the entry; holders of the earlier pointer
    // keep their old clip.
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<AudioClip> NullMixer::LoadClip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::filesystem::path file = AudioClip::FindFile(assetDir_, name);
    if (file.empty()) return nullptr;
    std::optional<WavHeader> header = WavHeader::Read(file);
    // A file without a readable WAVE header, such as an .ogg, gets length 0, so a voice of it that
    // does not loop has ended as soon as it starts.
    return AddClip(std::string(name), header ? header->Seconds() : 0.0f);
}

double NullMixer::Now() const {
    return clock_.UnscaledTime();
}

bool NullMixer::Plays(const Voice& voice) const {
    // The end is exclusive: a clip of 0.5 s started at 2.0 plays at 2.49 and no longer at 2.5. A
    // looping voice ends only by Stop or UnloadData.
    return voice.loop || Now() < voice.start + voice.length;
}

void NullMixer::DropEnded() {
    std::erase_if(voices_, [this](const auto& entry) { return !Plays(entry.second); });
}

AudioMixer::VoiceId NullMixer::Start(const AudioClip& clip, const VoiceStart& start) {
    DropEnded();
    VoiceId id = nextVoice_++;
    float volume = std::clamp(start.volume, 0.0f, 1.0f);
    voices_[id] = Voice{clip.Name(), Now(), clip.Length(), volume, start.loop};
    history_.push_back(Played{clip.Name(), volume, start.loop, start.oneShot, Now(), id});
    // The clip parameter is const, so the loaded flag is set through the table's own pointer,
    // found by name.
    if (auto it = clips_.find(clip.Name()); it != clips_.end()) it->second->SetLoaded(true);
    return id;
}

void NullMixer::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullMixer::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Plays(it->second);
}

void NullMixer::UnloadData(AudioClip& clip) {
    std::erase_if(voices_, [&clip](const auto& entry) { return entry.second.clip == clip.Name(); });
    clip.SetLoaded(false);
}

float NullMixer::VolumeOf(VoiceId voice) const {
    // at() cannot throw here, because IsPlaying has just found the id in the table.
    return IsPlaying(voice) ? voices_.at(voice).volume : 0.0f;
}

int NullMixer::PlayingCount() const {
    return int(std::count_if(voices_.begin(), voices_.end(),
                             [this](const auto& e) { return Plays(e.second); }));
}

}  // namespace pf
