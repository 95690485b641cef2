/*
 * Tracks what the source plays as mixer voice ids: one main voice for Play and a list for the
 * one-shots. Both kinds of start pass through CanPlay, and a change of volume or mute is pushed to
 * all tracked voices. The mixer decides when a voice has ended, so the ids kept here may be stale
 * until DropEnded or Stop removes them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace pf {

AudioMixer* AudioSource::Mixer() const {
    return Services().mixer;
}

// Success also means that Mixer() is not null, which is why Play and PlayOneShot dereference it
// without a test of their own.
bool AudioSource::CanPlay(const char* operation) const {
    if (IsActiveAndEnabled() && Mixer() != nullptr) return true;
    Log::Error(std::string("AudioSource: ") + operation + " on '" + (GetNode() ? Name() : "?") +
               "', which is disabled or inactive; nothing plays");
    return false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return;
    // Each voice keeps its own scale so that its volume can be worked out afresh: volume 0.5 and
    // scale 0.5 give 0.25, and unmuting restores exactly that.
    if (main_.id != AudioMixer::kNoVoice) mixer->SetVolume(main_.id, VoiceVolume(main_.scale));
    for (const Voice& v : oneShots_) mixer->SetVolume(v.id, VoiceVolume(v.scale));
}

void AudioSource::DropEnded() {
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return;
    std::erase_if(oneShots_, [mixer](const Voice& v) { return !mixer->IsPlaying(v.id); });
}

void AudioSource::Play() {
    if (!clip_ || !CanPlay("Play")) return;
    AudioMixer& mixer = *Mixer();
    // Only one main id is remembered, so the old voice must be stopped before its id is
    // overwritten; afterwards nothing here could reach it.
    if (main_.id != AudioMixer::kNoVoice) mixer.Stop(main_.id);
    main_ = Voice{mixer.Start(*clip_, {VoiceVolume(1), loop_, false}), 1};
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Error("AudioSource: PlayOneShot without a clip on '" + (GetNode() ? Name() : "?") +
                   "'");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    // Ended one-shots are cleared out before a new one joins, which keeps the list from growing
    // with every sound ever played.
    DropEnded();
    AudioMixer::VoiceId id = Mixer()->Start(*clip, {VoiceVolume(volumeScale), false, true});
    if (id != AudioMixer::kNoVoice) oneShots_.push_back({id, volumeScale});
}

void AudioSource::Stop() {
    AudioMixer* mixer = Mixer();
    if (mixer != nullptr) {
        if (main_.id != AudioMixer::kNoVoice) mixer->Stop(main_.id);
        for (const Voice& v : oneShots_) mixer->Stop(v.id);
    }
    // The ids are forgotten even when there is no mixer, so a second Stop, as when OnDestroy
    // follows OnDisable, finds nothing left to do.
    main_ = Voice{};
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    AudioMixer* mixer = Mixer();
    if (mixer == nullptr) return false;
    if (main_.id != AudioMixer::kNoVoice && mixer->IsPlaying(main_.id)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [mixer](const Voice& v) { return mixer->IsPlaying(v.id); });
}

}  // namespace pf
