// All sound of the game: one music source and a growing pool of effect
// sources, all on the registered manager's node. The levels, the pool and the
// listeners are static and shared by every manager; the instance owns the
// sources and runs delayed plays (they end with it).
//
// Pool contract: an effect takes the first idle pooled source, or adds one
// when all are busy (no upper bound); every sound-level change drops the idle
// sources from the pool, so the pool only ever holds what was playing then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/MonoSingleton.h"
#include "game/framework/SoundType.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Weak.h"

namespace gg {

class SoundMgr : public MonoSingleton<SoundMgr> {
  public:
    using Clip = std::shared_ptr<pf::AudioClip>;

    // Scene setting: effect sources made when the manager is created.
    int count = 5;

    static inline pf::Weak<pf::AudioSource> sMusic2D;
    static inline std::vector<pf::Weak<pf::AudioSource>> sPlayer2D;
    // Listeners; any code may set them. Errors they raise are logged, not passed on.
    static inline AudioCallBack OnMusicVolChangeCB;
    static inline AudioCallBack OnSoundVolChangeCB;

    // --- levels: each write clamps to [0, 1] and notifies --------------------
    static float GlobalVol() { return _globalVol; }
    static float MusicVol() { return _musicVol * _globalVol; }
    static float SoundVol() { return _soundVol * _globalVol; }
    static void SetGlobalVol(float v);
    static void SetMusicVol(float v);
    static void SetSoundVol(float v);
    static bool MuteSound() { return SoundVol() < 0.01f; }
    static bool isMusicPlaying();

    // --- effects -------------------------------------------------------------
    static void SoundPlay(const Clip& clip, float pitch = 1, float volMul = 1) {
        SoundPlay2D(clip, pitch, volMul);
    }
    // On a pooled source; a missing clip plays nothing.
    static void SoundPlay2D(const Clip& clip, float pitch = 1, float volMul = 1);
    // On the given source instead of a pooled one.
    static void SoundPlay2D(pf::AudioSource* audio, const Clip& clip, float pitch, float volMul);
    // After `delay` seconds of game time on the registered manager; at once when <= 0.
    static void SoundPlayDelay(const Clip& clip, float delay);

    // --- music (identified by clip name) -------------------------------------
    static void MusicPlay(bool isReset, const std::string& audio);
    // Looping; unless isReset, the music already assigned is only resumed.
    static void MusicPlay(bool isReset, const Clip& audio);
    // Replaces whatever plays on the music source.
    static void MusicPlay2D(const Clip& audio, bool isLoop, float volMul);
    // Stops the music and frees its samples; the clip stays assigned.
    static void MusicClear();

    // None (after an error line) when no clip has this resource name.
    static Clip GetAudioClip(const std::string& sResName);
    // The music source, or an idle effect source; none without a registered manager.
    static pf::AudioSource* GetAudioSource2D(SoundType l_SoundType);

  protected:
    void Awake() override;

  private:
    static void OnMusicChange();
    static void OnSoundChange();
    static void Notify(const AudioCallBack& listener, SoundType type);
    static pf::AudioSource* AddSource();

    static inline float _globalVol = 1;
    static inline float _musicVol = 1;
    static inline float _soundVol = 1;
};

}  // namespace gg
