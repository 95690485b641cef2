/*
 * Loads sprite manifests into a SpriteRegistry and checks the returned names, the registered
 * sprites and the logged errors, for a manifest with some bad entries and for a folder without
 * one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestAssets.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/core/Log.h"
#include "platform/ui/SpriteRegistry.h"

namespace pf {
namespace {

TEST(SpriteManifestTest, ReadsSizesBordersAndHotspotsAndSkipsBadEntries) {
    TestAssets assets;
    std::ofstream(assets.Dir() / "sprites" / "manifest.json")
        << R"({"unitsPerPixel": 1, "sprites": [
        {"name": "panel", "width": 60, "height": 40, "border": [10, 12, 14, 16]},
        {"name": "hand", "width": 100, "height": 50, "hotspot": [25, 10]},
        {"name": "", "width": 5, "height": 5},
        {"name": "broken", "width": "wide", "height": 5}]})";
    SpriteRegistry registry;
    LogCapture log;
    std::vector<std::string> names = SpriteManifest::Load(assets.Dir() / "sprites", registry);
    EXPECT_EQ(names, (std::vector<std::string>{"panel", "hand"}));
    // One error for the empty name and one for the width that is not a number; the good entries
    // still load.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    SpriteRef panel = registry.TryFind("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->rect, Rect(0, 0, 60, 40));
    EXPECT_EQ(panel->border, (Sprite::Border{10, 12, 14, 16}));
    EXPECT_FLOAT_EQ(panel->pixelsPerUnit, 100);
    // The hotspot counts pixels from the top left, the pivot is a fraction from the bottom left:
    // 25 / 100 = 0.25 and 1 - 10 / 50 = 0.8.
    EXPECT_EQ(registry.TryFind("hand")->pivot, Vec2(0.25f, 0.8f));
}

TEST(SpriteManifestTest, AMissingManifestIsOneErrorLine) {
    SpriteRegistry registry;
    LogCapture log;
    EXPECT_TRUE(SpriteManifest::Load("/nonexistent/sprites", registry).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("tools/assetgen/generate.py"));
}

}  // namespace
}  // namespace pf
