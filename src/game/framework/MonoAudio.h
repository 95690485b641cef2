// Plays one sound after a delay, by itself when its node is created
// (isAwake) or on request: its own source at the music level, else its clip
// through the effect pool.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace gg {

class MonoAudio : public pf::Component {
  public:
    // Scene settings.
    pf::Weak<pf::AudioSource> audioSrc;
    std::shared_ptr<pf::AudioClip> audioClip;
    float delay = 0;
    bool isAwake = false;

    // Schedules "PlayAudioNow" once after `delay` seconds of game time.
    void PlayAudio(float delay);

    void Awake() override;

  private:
    void PlayAudioNow();
};

}  // namespace gg
