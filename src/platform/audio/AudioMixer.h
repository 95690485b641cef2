// What audio sources need from a sound device: clips by resource name and
// voices, each one playing of one clip. A source keeps the ids of its voices;
// an id stays valid (and reads as not playing) after its voice has ended.
// Implementations: NullMixer (tests, the driver, a silent game) here, and
// the SDL mixer in backend/sdl/.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace pf {

class AudioMixer {
  public:
    using VoiceId = std::uint64_t;
    static constexpr VoiceId kNoVoice = 0;

    struct VoiceStart {
        float volume = 1;
        bool loop = false;
        bool oneShot = false;
    };

    virtual ~AudioMixer() = default;

    // The clip of this resource name, loaded once and then shared; null when
    // there is none. The caller logs: only it knows what the clip was for.
    virtual std::shared_ptr<AudioClip> LoadClip(std::string_view name) = 0;
    // Starts the clip from its beginning (loading its data again if it was
    // released); kNoVoice when it cannot play.
    virtual VoiceId Start(const AudioClip& clip, const VoiceStart& start) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Stops the clip's voices and frees its sample data.
    virtual void UnloadData(AudioClip& clip) = 0;
};

}  // namespace pf
