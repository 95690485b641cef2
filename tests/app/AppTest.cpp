/*
 * Runs the whole application through App::Main() and checks its exit status, the files it leaves
 * and whether the content was built. Statuses expected here are 0 for success, 1 for a run that
 * fails and 2 for options it refuses. Screenshot runs end by themselves, which lets a test wait
 * for the return. The gallery test instead builds its scene on a headless backend and questions it
 * through the driver.
 */
#include "app/App.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Driver.h"
#include "app/DriverCommands.h"
#include "app/GalleryScene.h"
#include "app/NodeQuery.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Image.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Removes what an earlier run left, but does not create the folder: the application has to do that
// itself.
fs::path FreshDir(const char* name) {
    fs::path dir = fs::path(testing::TempDir()) / name;
    fs::remove_all(dir);
    return dir;
}

TEST(AppTest, HelpVersionAndBadOptionsExitAsDocumented) {
    App::Content none;
    EXPECT_EQ(App::Main({"--help"}, none), 0);
    EXPECT_EQ(App::Main({"--version"}, none), 0);
    EXPECT_EQ(App::Main({"--window", "big"}, none), 2);
}

TEST(AppTest, ScreenshotRunCreatesTheDataDirWithLogAndStoreAndWritesTheFrame) {
    // Neither this folder nor its parent exists yet, so the run must create both levels.
    fs::path data = FreshDir("app-data") / "nested";
    fs::path shot = data.parent_path() / "shot.png";
    int built = 0;
    App::Content content;
    content.build = [&built](pf::Runtime& rt, App::Assets&) {
        ++built;
        rt.Store().SetInt("KeyCoin", 7);
    };
    int status = App::Main({"--data-dir", data.string(), "--window", "90x160", "--screenshot",
                            shot.string(), "--after", "0.2", "--seed", "3"},
                           content);
    EXPECT_EQ(status, 0);
    // The count shows that content was built exactly once, not again for the captured frame.
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(fs::exists(data / "gemgrid.log"));
    EXPECT_TRUE(fs::exists(data / "store.db"));
    SDL_Surface* png = IMG_Load(shot.c_str());
    ASSERT_NE(png, nullptr);
    // The image has the size given to --window.
    EXPECT_EQ(png->w, 90);
    EXPECT_EQ(png->h, 160);
    SDL_FreeSurface(png);
}

TEST(AppTest, AMemoryStoreKeepsProgressForTheRunAndWritesNoStore) {
    fs::path data = FreshDir("app-data-memory");
    // Starts at a value the store cannot give by default, so a build that never ran is noticed
    // too.
    int coins = -1;
    App::Content content;
    content.build = [&coins](pf::Runtime& rt, App::Assets&) {
        rt.Store().SetInt("KeyCoin", 7);
        coins = rt.Store().GetInt("KeyCoin", 0);
    };
    EXPECT_EQ(App::Main({"--data-dir", data.string(), "--store", "memory", "--screenshot",
                         (data / "shot.png").string()},
                        content),
              0);
    EXPECT_EQ(coins, 7);
    EXPECT_FALSE(fs::exists(data / "store.db"));
    EXPECT_EQ(App::Main({"--store", "tape"}, App::Content{}), 2);
}

TEST(AppTest, ASecondWindowOnAFolderInUseRefusesToStart) {
    fs::path data = FreshDir("app-data-in-use");
    // Stays open until the test ends and so keeps the folder in use while App::Main() tries to
    // start on it.
    pf::SqliteStore first(data);
    int built = 0;
    App::Content content;
    content.build = [&built](pf::Runtime&, App::Assets&) { ++built; };
    EXPECT_EQ(App::Main({"--data-dir", data.string()}, content), 1);
    EXPECT_EQ(built, 0);
}

TEST(AppTest, ScreenshotToAnUnwritablePathFails) {
    fs::path data = FreshDir("app-data-2");
    App::Content none;
    EXPECT_EQ(
        App::Main({"--data-dir", data.string(), "--screenshot", "/nonexistent/dir/x.png"}, none),
        1);
}

TEST(GallerySceneTest, ShowsEverySpriteOfTheManifestAndAChineseTitle) {
    App::Assets assets;
    assets.spriteNames =
        pf::SpriteManifest::Load(fs::path(GEMGRID_ASSET_DIR) / "sprites", assets.sprites);
    ASSERT_FALSE(assets.spriteNames.empty());
    pf::Runtime rt;
    pf::HeadlessBackend backend(rt, {});
    GalleryScene::Build(rt, assets.sprites, assets.spriteNames);
    Driver driver(backend);
    DriverCommands::AddTo(driver);
    // One frame runs before the queries, so they see the scene as it stands after a frame.
    backend.Frame();
    for (const std::string& name : assets.spriteNames) {
        // The name is pasted into the JSON unescaped, so a sprite name must not contain quotes or
        // backslashes.
        Driver::Json found = driver.Execute(R"({"op":"find","name":")" + name + "\"}");
        EXPECT_EQ(found["sprite"], name);
        EXPECT_EQ(found["visible"], true) << name;
    }
    EXPECT_EQ(driver.Execute(R"({"op":"find","name":"Title"})")["text"], "宝石方块 图集");
    EXPECT_EQ(rt.clock.TargetFrameRate(), 45);
}

}  // namespace
}  // namespace app
