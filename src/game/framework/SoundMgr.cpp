/*
 * Plays effects and music through sources it creates on the registered manager's node, at volumes
 * derived from three stored levels. An effect call picks an idle source, or adds one, then gives
 * it clip, volume and pitch; music goes through a single source that is stopped and reloaded. A
 * level write clamps and stores the value, pushes the new product to the live sources and then
 * calls the listener. Sources are held weakly in static state, so they are tested before use.
 */
#include "game/framework/SoundMgr.h"

#include <algorithm>
#include <exception>

#include "game/framework/Preference.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

namespace gg {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void SoundMgr::Awake() {
    MonoSingleton<SoundMgr>::Awake();
    // Static state is touched only past this point, so an instance the base has marked leaves the
    // shared pool and levels alone.
    if (isThisDestroy) return;
    sPlayer2D.clear();
    SetSoundVol(Preference::GetSoundVol(1));
    SetMusicVol(Preference::GetMusicVol(1));
    // Filled after the level writes: a sound change drops idle sources, and
    // it would otherwise empty the fresh pool before the first effect.
    for (int i = 0; i < count; ++i)
        sPlayer2D.emplace_back(GetNode()->AddComponent<pf::AudioSource>());
}

// --- levels ------------------------------------------------------------------

void SoundMgr::SetGlobalVol(float v) {
    // The global level is a factor of both products, so both kinds are refreshed: music 0.5 with
    // global 0.5 plays at 0.25.
    _globalVol = Clamp01(v);
    OnMusicChange();
    OnSoundChange();
}

void SoundMgr::SetMusicVol(float v) {
    _musicVol = Clamp01(v);
    OnMusicChange();
}

void SoundMgr::SetSoundVol(float v) {
    _soundVol = Clamp01(v);
    OnSoundChange();
}

bool SoundMgr::isMusicPlaying() {
    return sMusic2D && sMusic2D->IsPlaying();
}

void SoundMgr::OnMusicChange() {
    if (sMusic2D) sMusic2D->SetVolume(MusicVol());
    Notify(OnMusicVolChangeCB, SoundType::Music);
}

void SoundMgr::OnSoundChange() {
    // Whatever survives this filter is alive and playing, which is why the loop below can
    // dereference without a test.
    std::erase_if(sPlayer2D,
                  [](const pf::Weak<pf::AudioSource>& s) { return !s || !s->IsPlaying(); });
    for (const auto& source : sPlayer2D) source->SetVolume(SoundVol());
    Notify(OnSoundVolChangeCB, SoundType::Sound);
}

void SoundMgr::Notify(const AudioCallBack& listener, SoundType type) {
    if (!listener) return;
    const char* what = type == SoundType::Music ? "music" : "sound";
    // Runs inside the level setters, so a listener's exception must not escape: from the music
    // step it would make SetGlobalVol skip the sound step.
    try {
        listener(type);
    } catch (const std::exception& e) {
        pf::Log::Error(std::string("SoundMgr: the ") + what +
                       " level listener failed: " + e.what());
    } catch (...) {
        pf::Log::Error(std::string("SoundMgr: the ") + what +
                       " level listener failed with an unknown error");
    }
}

// --- sources -----------------------------------------------------------------

pf::AudioSource* SoundMgr::AddSource() {
    return Ins()->GetNode()->AddComponent<pf::AudioSource>();
}

pf::AudioSource* SoundMgr::GetAudioSource2D(SoundType l_SoundType) {
    if (l_SoundType == SoundType::Music) {
        // The weak reference turns empty once its source is destroyed, so the next request makes a
        // new one.
        if (!sMusic2D) sMusic2D = AddSource();
        return sMusic2D.Get();
    }
    // Sources destroyed with an earlier manager's node are forgotten.
    std::erase_if(sPlayer2D, [](const pf::Weak<pf::AudioSource>& s) { return !s; });
    for (const auto& source : sPlayer2D) {
        if (!source->IsPlaying()) return source.Get();
    }
    pf::AudioSource* added = AddSource();
    if (added != nullptr) sPlayer2D.emplace_back(added);
    return added;
}

// --- effects -----------------------------------------------------------------

void SoundMgr::SoundPlay2D(const Clip& clip, float pitch, float volMul) {
    if (!clip) return;
    SoundPlay2D(GetAudioSource2D(SoundType::Sound), clip, pitch, volMul);
}

void SoundMgr::SoundPlay2D(pf::AudioSource* audio, const Clip& clip, float pitch, float volMul) {
    if (audio == nullptr) return;
    audio->SetClip(clip);
    audio->SetLoop(false);
    audio->SetVolume(SoundVol() * volMul);
    audio->PlayOneShot(clip);
    audio->SetPitch(pitch);
}

void SoundMgr::SoundPlayDelay(const Clip& clip, float delay) {
    if (delay <= 0) {
        SoundPlay2D(clip, 1, 1);
        return;
    }
    // The lambda's copy of the shared pointer keeps the clip alive through the wait; source and
    // volume are chosen when it runs, not now.
    Ins()->Post(delay, [clip] { SoundPlay2D(clip, 1, 1); });
}

// --- music -------------------------------------------------------------------

void SoundMgr::MusicPlay(bool isReset, const std::string& audio) {
    MusicPlay(isReset, GetAudioClip(audio));
}

void SoundMgr::MusicPlay(bool isReset, const Clip& audio) {
    if (!audio) return;
    // Names are compared, not pointers, so another clip object of the same name also counts as the
    // current music and does not replace it.
    if (!isReset && sMusic2D && sMusic2D->Clip() && sMusic2D->Clip()->Name() == audio->Name()) {
        if (!sMusic2D->IsPlaying()) sMusic2D->Play();
        return;
    }
    MusicPlay2D(audio, true, 1);
}

void SoundMgr::MusicPlay2D(const Clip& audio, bool isLoop, float volMul) {
    if (!audio) return;
    pf::AudioSource* music = GetAudioSource2D(SoundType::Music);
    if (music == nullptr) return;
    music->Stop();
    music->SetClip(audio);
    music->SetLoop(isLoop);
    music->SetVolume(MusicVol() * volMul);
    if (isLoop) {
        music->Play();
    } else {
        music->PlayOneShot(audio);
    }
}

void SoundMgr::MusicClear() {
    if (!sMusic2D) return;
    sMusic2D->Stop();
    if (sMusic2D->Clip()) sMusic2D->Clip()->UnloadAudioData();
}

SoundMgr::Clip SoundMgr::GetAudioClip(const std::string& sResName) {
    // The clips are the mixer's of the scene the manager is in.
    Clip clip = Ins()->GetMixer().LoadClip(sResName);
    // The empty clip is still returned after the error; MusicPlay and SoundPlay2D both return
    // early on it.
    if (!clip)
        pf::Log::Error("AudioManager GetAudioClip error: " + sResName + "is not AudioClip ! ");
    return clip;
}

}  // namespace gg
