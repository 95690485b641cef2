// A component that plays clips through the runtime's mixer: its own clip
// (Play, optionally looping) and any number of overlapping one-shots.
// Volume and mute apply at once to everything playing on the source; loop
// and pitch are read when a play starts (pitch is stored, never applied).
// A source stops everything when it is disabled or destroyed.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace pf {

class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    float Volume() const { return volume_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    void SetMute(bool mute);

    // The source's clip from its beginning; replaces an earlier Play, leaves
    // one-shots playing. Nothing without a clip.
    void Play();
    // `clip` (not the source's own) at Volume() × volumeScale, overlapping
    // whatever plays already.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Stop();
    // True while anything plays on the source, one-shots included.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

  private:
    struct Voice {
        AudioMixer::VoiceId id = AudioMixer::kNoVoice;
        float scale = 1;
    };

    AudioMixer* Mixer() const;
    bool CanPlay(const char* operation) const;
    float VoiceVolume(float scale) const { return mute_ ? 0.0f : volume_ * scale; }
    void ApplyVolume();
    void DropEnded();

    std::shared_ptr<AudioClip> clip_;
    Voice main_;
    std::vector<Voice> oneShots_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
};

}  // namespace pf
