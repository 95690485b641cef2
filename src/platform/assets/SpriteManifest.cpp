/*
 * Parses the whole manifest first, then turns its entries one by one into sprites, moving each
 * good one into the registry and keeping its name for the caller. A bad document ends the load
 * before the registry is touched, while a bad entry costs only itself.
 */
#include "platform/assets/SpriteManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/ui/SpriteRegistry.h"

namespace pf {
namespace {

using Json = nlohmann::json;

bool ReadEntry(const Json& e, float unitsPerPixel, Sprite& sprite) {
    // This test comes first because indexing a const object with a missing key is undefined; it
    // makes e["name"] below valid.
    if (!e.is_object() || !e.value("name", Json()).is_string()) return false;
    sprite.name = e["name"].get<std::string>();
    float w = e.value("width", 0.0f);
    float h = e.value("height", 0.0f);
    if (sprite.name.empty() || w <= 0 || h <= 0) return false;
    sprite.rect = {0, 0, w, h};
    sprite.pixelsPerUnit = 100.0f / unitsPerPixel;
    if (const Json& b = e.value("border", Json()); b.is_array() && b.size() == 4) {
        sprite.border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(),
                         b[3].get<float>()};
    }
    if (const Json& p = e.value("hotspot", Json()); p.is_array() && p.size() == 2) {
        // The hotspot counts down from the top and the pivot up from the bottom: y 16 in a sprite
        // 64 high gives 1 - 16/64 = 0.75.
        sprite.pivot = {p[0].get<float>() / w, 1.0f - p[1].get<float>() / h};
    }
    return true;
}

}  // namespace

std::vector<std::string> SpriteManifest::Load(const std::filesystem::path& spriteDir,
                                              SpriteRegistry& registry) {
    std::filesystem::path file = spriteDir / "manifest.json";
    std::ifstream in(file);
    // With exceptions off, malformed text yields a discarded value, which is no object, so it
    // takes the same error path as a missing file.
    Json doc = in ? Json::parse(in, nullptr, false) : Json();
    if (!doc.is_object() || !doc.value("sprites", Json()).is_array()) {
        Log::Error("Sprites: cannot read " + file.string() +
                   "; regenerate the art with tools/assetgen/generate.py");
        return {};
    }
    float unitsPerPixel = doc.value("unitsPerPixel", 1.0f);
    // ReadEntry divides by this value, so zero or less becomes 1.
    if (!(unitsPerPixel > 0)) unitsPerPixel = 1;
    std::vector<std::string> added;
    for (const Json& entry : doc["sprites"]) {
        Sprite sprite;
        // A value of the wrong type, such as a string for the width, throws inside ReadEntry; the
        // catch lets the loop go on to the next entry.
        try {
            if (ReadEntry(entry, unitsPerPixel, sprite)) {
                added.push_back(sprite.name);
                registry.Add(std::move(sprite));
                continue;
            }
        } catch (const Json::exception&) {
        }
        Log::Error("Sprites: skipped a bad entry of " + file.string() + ": " + entry.dump());
    }
    return added;
}

}  // namespace pf
