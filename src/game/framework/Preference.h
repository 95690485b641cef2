// Typed front of the key-value store. Writes are saved at the end of the frame
// they are made in (the runtime saves the store then, one commit for all of
// them); reads never write and never create a key. Muting is a sound level of 0.
#pragma once

#include <string>

namespace pf {
class KeyValueStore;
}

namespace gg {

class Preference {
  public:
    static constexpr const char* KEY_SOUND_VOL = "SoundVol";
    static constexpr const char* KEY_MUSIC_VOL = "MusicVol";
    // 1 while every gem carries the symbol of its colour.
    static constexpr const char* KEY_COLOUR_MARKS = "ColourMarks";

    static void PutInt(const std::string& key, int v);
    static int GetInt(const std::string& key, int dv);
    static void PutFloat(const std::string& key, float v);
    static float GetFloat(const std::string& key, float dv);
    static void PutString(const std::string& key, const std::string& v);
    static std::string GetString(const std::string& key, const std::string& dv);
    static bool HasKey(const std::string& key);
    // Removes the key and saves; a missing key is no error.
    static void DeleteKey(const std::string& key);

    static void SetSoundVol(float value);
    static float GetSoundVol(float def);
    static float GetMusicVol(float def);
    static void SetSoundMute(bool value);
    static bool GetSoundMute();
    static void SetColourMarks(bool on);
    static bool GetColourMarks();

    // The running game's store. The preferences are static, called from
    // static code (sound levels, stored progress) with no scene to ask.
    static pf::KeyValueStore& Store();
};

}  // namespace gg
