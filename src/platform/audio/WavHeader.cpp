/*
 * Walks the chunks of the file in order, taking the rates from "fmt " and stopping at "data",
 * whose size is noted but whose samples are never read. Other chunks are skipped by their declared
 * size. The format has to come before the data, otherwise there is no result.
 */
#include "platform/audio/WavHeader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace pf {
namespace {

std::uint32_t Le32(const unsigned char* p) {
    // Building the value from bytes works on any host byte order and alignment: 44 AC 00 00 in hex
    // gives 44100. Each byte is widened before its shift, since the top one could overflow a
    // signed int.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

bool ReadFormat(std::ifstream& in, std::uint32_t size, WavHeader& header) {
    std::array<unsigned char, 16> fmt{};
    if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
        return false;
    header.channels = Le16(&fmt[2]);
    header.sampleRate = int(Le32(&fmt[4]));
    header.byteRate = int(Le32(&fmt[8]));
    // Skips what an extended format adds beyond the 16 bytes read. Chunks are padded to an even
    // length, so a size of 17 skips 1 + 1 bytes and a size of 18 skips 2.
    in.seekg(std::streamoff(size - fmt.size() + (size & 1)), std::ios::cur);
    return bool(in);
}

}  // namespace

std::optional<WavHeader> WavHeader::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return std::nullopt;
    // Bytes 4 to 7 hold the declared RIFF size, which is not checked.
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(&riff[8], "WAVE", 4) != 0)
        return std::nullopt;
    WavHeader header;
    bool haveFormat = false;
    std::array<unsigned char, 8> chunk{};
    while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
        std::uint32_t size = Le32(&chunk[4]);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            haveFormat = ReadFormat(in, size, header);
            if (!haveFormat) return std::nullopt;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            header.dataBytes = size;
            return haveFormat ? std::optional<WavHeader>(header) : std::nullopt;
        } else {
            in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace pf
