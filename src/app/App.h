// The application root of the desktop program: reads the command line, sets
// up the data folder, log and store, builds the content into a runtime and
// runs it in the chosen mode (window, --driver, or --screenshot).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/SpriteRegistry.h"

namespace pf {
class Runtime;
}

namespace app {

class AppHost;
class Driver;
struct Options;

class App {
  public:
    // The art the content builds with; it outlives the runtime.
    struct Assets {
        std::filesystem::path dir;
        pf::SpriteRegistry sprites;
        std::vector<std::string> spriteNames;  // in manifest order
    };

    // What the program shows: a scene builder, and the driver commands that
    // belong to it (the game's state, cell, dragPiece, ...).
    struct Content {
        std::function<void(pf::Runtime&, Assets&)> build;
        std::function<void(Driver&)> addDriverCommands;
    };

    // One run of the program in its chosen mode.
    struct Run {
        pf::Runtime& rt;
        const Options& options;
        const Content& content;
        Assets& assets;
        AppHost& host;
        // The content, then the host's overlay; `onQuit` ends the run when
        // the host agrees to leave the game.
        void Build(std::function<void()> onQuit) const;
    };

    // The whole program; returns the exit status (2 for a bad command line).
    static int Main(const std::vector<std::string>& args, const Content& content);

  private:
    // The data folder, log, seed, identifier and store; returns the folder.
    static std::filesystem::path Prepare(pf::Runtime& rt, const Options& options);
    static int RunWindow(const Run& run);
    static int RunDriver(const Run& run);
    static int RunScreenshot(const Run& run);
};

}  // namespace app
