// Reads the format and data size of a RIFF/WAVE file, enough to know how
// long it plays without decoding it (the null mixer has no decoder).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pf {

class WavHeader {
  public:
    int channels = 0;
    int sampleRate = 0;
    int byteRate = 0;
    // As the file declares it: all 32 bits, which a long of 32-bit ARM cannot hold.
    std::uint32_t dataBytes = 0;

    float Seconds() const { return byteRate > 0 ? float(double(dataBytes) / byteRate) : 0.0f; }

    // None when the file cannot be read or is not a WAVE file.
    static std::optional<WavHeader> Read(const std::filesystem::path& file);
};

}  // namespace pf
