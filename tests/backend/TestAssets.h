// A throw-away asset folder for one test: sprites drawn here in plain
// colours (so pixels can be checked exactly) and a short sound.
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pf {

// Creates the folder and its standard files in the constructor and deletes them in the destructor,
// so it must outlive whatever reads from Dir().
class TestAssets {
  public:
    TestAssets() {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "assets-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        // ADD_FAILURE is used because a constructor cannot hold a fatal ASSERT.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        dir_ = pattern;
        std::filesystem::create_directories(dir_ / "sprites");
        std::filesystem::create_directories(dir_ / "sounds");
        // "halves": left half red, right half green, 8 x 8 pixels.
        WritePng("halves", 8, 8, {{0, 0, 4, 8, 0xFF0000FF}, {4, 0, 4, 8, 0x00FF00FF}});
        // "topred": top half red, bottom half blue.
        WritePng("topred", 8, 8, {{0, 0, 8, 4, 0xFF0000FF}, {0, 4, 8, 4, 0x0000FFFF}});
        WritePng("red", 4, 4, {{0, 0, 4, 4, 0xFF0000FF}});
        // 2205 samples at 22050 Hz last 0.1 seconds; the default value 0 makes them silent.
        WriteWav("beep", 22050, 2205);
    }
    ~TestAssets() {
        std::error_code error;
        // The error_code overload reports file errors without throwing, which matters in a
        // destructor.
        std::filesystem::remove_all(dir_, error);
    }
    // A copy would delete the same folder a second time.
    TestAssets(const TestAssets&) = delete;
    TestAssets& operator=(const TestAssets&) = delete;

    const std::filesystem::path& Dir() const { return dir_; }

    struct Fill {
        int x, y, w, h;
        // Red in the highest byte, alpha in the lowest: 0xFF0000FF is opaque red.
        std::uint32_t rgba;
    };

    void WritePng(const std::string& name, int w, int h, const std::vector<Fill>& fills) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        // Later fills replace earlier ones where they overlap, alpha included; pixels no fill
        // covers stay transparent.
        for (const Fill& f : fills) {
            SDL_Rect r{f.x, f.y, f.w, f.h};
            SDL_FillRect(s, &r,
                         SDL_MapRGBA(s->format, Uint8(f.rgba >> 24), Uint8(f.rgba >> 16),
                                     Uint8(f.rgba >> 8), Uint8(f.rgba)));
        }
        IMG_SavePNG(s, (dir_ / "sprites" / (name + ".png")).c_str());
        SDL_FreeSurface(s);
    }

    // Mono 16-bit samples, all of the same value.
    void WriteWav(const std::string& name, int rate, int samples, std::int16_t value = 0) const {
        std::ofstream out(dir_ / "sounds" / (name + ".wav"), std::ios::binary);
        auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        std::uint32_t bytes = std::uint32_t(samples * 2);
        out.write("RIFF", 4);
        // The size of what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data
        // header, then the samples. The 2205 samples of "beep" give 36 + 4410 = 4446.
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(std::uint32_t(rate));
        u32(std::uint32_t(rate * 2));
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        std::vector<std::int16_t> data(std::size_t(samples), value);
        out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(bytes));
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace pf
