// gemgrid: the desktop program. Shows the sprite gallery until the game's
// scene takes its place in the content below.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GalleryScene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::App::Content gallery;
    gallery.build = [](pf::Runtime& rt, app::App::Assets& assets) {
        app::GalleryScene::Build(rt, assets.sprites, assets.spriteNames);
    };
    return app::App::Main(args, gallery);
}
