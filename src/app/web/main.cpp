// gemgrid for the browser: the page passes its options as the command line.
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/GameCommands.h"
#include "app/web/WebSession.h"
#include "game/scene/GameScene.h"

// Turns the page's arguments into options, names the game's scene builder and driver commands, and
// starts the session. The result is 2 for options that do not parse, 1 for a failed start and 0
// once the game runs.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<app::Options> options = app::CommandLine::Parse(args, error);
    if (!options) {
        std::cerr << "gemgrid: " << error << "\n";
        return 2;
    }
    app::App::Content game;
    game.build = [](pf::Runtime& rt, app::App::Assets& assets) {
        gg::GameScene::Build(rt, assets.sprites);
    };
    game.addDriverCommands = app::GameCommands::AddTo;
    return app::WebSession::Start(*options, game) ? 0 : 1;
}
