/*
 * Forwards typed reads and writes to the running game's key-value store, with the sound, music and
 * colour mark settings built on top. Reads take a default that stands in for a missing key. Every
 * call goes through Store, so a runtime must be current.
 */
#include "game/framework/Preference.h"

#include "platform/Runtime.h"
#include "platform/store/KeyValueStore.h"

namespace gg {
pf::KeyValueStore& Preference::Store() {
    return pf::Runtime::Current()->Store();
}

void Preference::PutInt(const std::string& key, int v) {
    Store().SetInt(key, v);
}

int Preference::GetInt(const std::string& key, int dv) {
    return Store().GetInt(key, dv);
}

void Preference::PutFloat(const std::string& key, float v) {
    Store().SetFloat(key, v);
}

float Preference::GetFloat(const std::string& key, float dv) {
    return Store().GetFloat(key, dv);
}

void Preference::PutString(const std::string& key, const std::string& v) {
    Store().SetString(key, v);
}

std::string Preference::GetString(const std::string& key, const std::string& dv) {
    return Store().GetString(key, dv);
}

bool Preference::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void Preference::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}

void Preference::SetSoundVol(float value) {
    PutFloat(KEY_SOUND_VOL, value);
}

float Preference::GetSoundVol(float def) {
    return GetFloat(KEY_SOUND_VOL, def);
}

float Preference::GetMusicVol(float def) {
    return GetFloat(KEY_MUSIC_VOL, def);
}

void Preference::SetSoundMute(bool value) {
    // Muting overwrites the stored level, so unmuting sets full volume, not the level used before.
    SetSoundVol(value ? 0.0f : 1.0f);
}

bool Preference::GetSoundMute() {
    // A missing key reads as 1, hence not muted. The small threshold also counts a level such as
    // 0.005 as muted.
    return GetSoundVol(1) < 0.01f;
}

void Preference::SetColourMarks(bool on) {
    PutInt(KEY_COLOUR_MARKS, on ? 1 : 0);
}

bool Preference::GetColourMarks() {
    // Off until stored; a nonzero value counts as on.
    return GetInt(KEY_COLOUR_MARKS, 0) != 0;
}

}  // namespace gg
