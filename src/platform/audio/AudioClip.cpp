/*
 * Finds a clip's file by trying folder and extension pairs in a fixed order, and passes the
 * release of sample data on to the current runtime's mixer, doing nothing when no runtime exists.
 */
#include "platform/audio/AudioClip.h"

#include <array>
#include <system_error>

#include "platform/Runtime.h"
#include "platform/audio/AudioMixer.h"

namespace pf {

void AudioClip::UnloadAudioData() {
    if (Runtime* rt = Runtime::Current()) rt->Mixer().UnloadData(*this);
}

std::filesystem::path AudioClip::FindFile(const std::filesystem::path& assetDir,
                                          std::string_view name) {
    namespace fs = std::filesystem;
    if (name.empty() || assetDir.empty() || name.find("..") != std::string_view::npos) return {};
    static constexpr std::array<const char*, 3> kExtensions = {"", ".wav", ".ogg"};
    std::error_code error;
    // The first match wins: "put" tries put, put.wav and put.ogg, then the same three under
    // sounds/. The error_code overload makes a failed lookup read as no file instead of throwing.
    for (const char* folder : {"", "sounds/"}) {
        for (const char* extension : kExtensions) {
            fs::path candidate = assetDir / (std::string(folder) + std::string(name) + extension);
            if (fs::is_regular_file(candidate, error)) return candidate;
        }
    }
    return {};
}

}  // namespace pf
