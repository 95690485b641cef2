// Reads assets/sprites/manifest.json into a sprite registry: one sprite per
// PNG file, named as the file, with its size, 9-slice border (left, bottom,
// right, top) and hotspot (the pivot, in pixels from the top-left).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pf {

class SpriteRegistry;

class SpriteManifest {
  public:
    // The names of the sprites added, in manifest order; none after one error
    // line when the manifest is missing or unreadable (entries that make no
    // sense are skipped, each with its own line).
    static std::vector<std::string> Load(const std::filesystem::path& spriteDir,
                                         SpriteRegistry& registry);
};

}  // namespace pf
