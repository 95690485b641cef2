// A sound asset known by its resource name (a path under assets/ without the
// extension, e.g. "sounds/put"), with its length. The mixer that loaded it
// holds its sample data; releasing the data keeps the clip usable, the next
// play loads it again.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pf {

class AudioClip {
  public:
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

    const std::string& Name() const { return name_; }
    // Seconds.
    float Length() const { return length_; }

    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool loaded) { loaded_ = loaded; }
    // Releases the sample data in the running runtime's mixer.
    void UnloadAudioData();

    // The file of a resource name under assetDir: the name as given, with
    // ".wav" or ".ogg", or the same under "sounds/". Empty when there is none.
    static std::filesystem::path FindFile(const std::filesystem::path& assetDir,
                                          std::string_view name);

  private:
    std::string name_;
    float length_ = 0;
    bool loaded_ = true;
};

}  // namespace pf
