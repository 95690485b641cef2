// The page's canvas as an SDL window: its WebGL renderer and the scene
// renderer on it. The page sizes the canvas on screen; this sets its drawing
// buffer, in device pixels, so that the picture is sharp at any pixel ratio.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace pf {

class Runtime;
class SceneRenderer;
class SdlLibraries;

class WebCanvas {
  public:
    struct Options {
        int width = 720;
        int height = 1280;
        std::filesystem::path assetDir;
        std::string fontFile;
    };

    // Null after one error line when the page gives no drawing context.
    static std::unique_ptr<WebCanvas> Open(Options options);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    void Resize(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Clears, draws and presents the whole frame.
    void Draw(Runtime& rt);
    long FramesDrawn() const { return framesDrawn_; }

  private:
    explicit WebCanvas(Options options);
    bool Create();

    Options options_;
    int width_;
    int height_;
    long framesDrawn_ = 0;
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace pf
