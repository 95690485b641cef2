#include "game/framework/MonoAudio.h"

#include "game/framework/SoundMgr.h"

namespace gg {

void MonoAudio::Awake() {
    if (isAwake) PlayAudio(delay);
}

void MonoAudio::PlayAudio(float delay) {
    Invoke("PlayAudioNow", delay, [this] { PlayAudioNow(); });
}

void MonoAudio::PlayAudioNow() {
    if (audioSrc) {
        // The music level, not the sound level, as the scene data expects.
        audioSrc->SetVolume(SoundMgr::MusicVol());
        audioSrc->Play();
    } else if (audioClip) {
        SoundMgr::SoundPlay2D(audioClip, 1, 1);
    }
}

}  // namespace gg
