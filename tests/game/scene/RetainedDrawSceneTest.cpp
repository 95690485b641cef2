// The retained renderer draws only where two frames' draw lists differ. Its
// picture must stay, pixel for pixel, what drawing the whole frame gives,
// through everything the game changes: a piece dragged over the board with
// its preview, drops filling cells and clearing lines, labels changing,
// tweens, a dialog opening above the board and closing again. Twice: on a
// screen that keeps its pixels between frames (the picture stays there) and
// on one that loses them (the picture moves to a render target).
#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 640;

// One software renderer over its own surface, drawing the runtime's scene.
class Picture {
  public:
    explicit Picture(bool retained) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        pf::SceneRenderer::Options options;
        options.assetDir = GEMGRID_ASSET_DIR;
        options.retained = retained;
        options.surfaceFormat = SDL_PIXELFORMAT_RGBA32;
        scene_ = std::make_unique<pf::SceneRenderer>(renderer_, options);
    }
    ~Picture() {
        scene_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const SDL_Surface& Draw(pf::Runtime& rt) {
        scene_->Draw(rt);
        SDL_RenderPresent(renderer_);
        return *surface_;
    }
    void Discard() { scene_->DiscardPicture(); }
    // What a screen that keeps no pixels between frames shows afterwards.
    void Scribble() { SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 200, 0, 200)); }

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<pf::SceneRenderer> scene_;
};

class RetainedDrawSceneTest : public SceneFixture, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        LaunchOptions options;
        options.width = kWidth;
        options.height = kHeight;
        Launch(options);
        retained_ = std::make_unique<Picture>(true);
        whole_ = std::make_unique<Picture>(false);
        ExpectSamePictures("the first frame");
    }
    void TearDown() override {
        retained_.reset();
        whole_.reset();
        SceneFixture::TearDown();
    }

    bool ScreenKeepsPixels() const { return GetParam(); }

    // The top-left pixel carries the kept picture's mark, one step of a
    // colour channel away from the picture.
    static bool SamePixel(int x, int y, Uint32 a, Uint32 b) {
        if (a == b) return true;
        if (x != 0 || y != 0) return false;
        for (int shift = 0; shift < 32; shift += 8) {
            int d = int((a >> shift) & 255) - int((b >> shift) & 255);
            if (d < -1 || d > 1) return false;
        }
        return true;
    }
    void ExpectSamePictures(const std::string& when) {
        const SDL_Surface& a = retained_->Draw(Rt());
        const SDL_Surface& b = whole_->Draw(Rt());
        int differing = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < kHeight; ++y) {
            const auto* rowA = static_cast<const Uint32*>(a.pixels) + y * a.pitch / 4;
            const auto* rowB = static_cast<const Uint32*>(b.pixels) + y * b.pitch / 4;
            for (int x = 0; x < kWidth; ++x) {
                if (SamePixel(x, y, rowA[x], rowB[x])) continue;
                if (differing++ == 0) firstX = x, firstY = y;
            }
        }
        EXPECT_EQ(differing, 0)
            << when << ": first at (" << firstX << ", " << firstY << ") " << std::hex
            << (firstY >= 0 ? static_cast<const Uint32*>(a.pixels)[firstY * a.pitch / 4 + firstX]
                            : 0)
            << " vs "
            << (firstY >= 0 ? static_cast<const Uint32*>(b.pixels)[firstY * b.pitch / 4 + firstX]
                            : 0);
        if (!ScreenKeepsPixels()) retained_->Scribble();
    }
    // Frames for `seconds`, both pictures compared after every one.
    void StepComparing(double seconds, const std::string& when) {
        for (double t = 0; t < seconds; t += 1.0 / 45) {
            Frame();
            ExpectSamePictures(when);
        }
    }
    pf::Vec2 TrayPieceAt(int slot) {
        Json tray = State()["tray"];
        for (const Json& piece : tray) {
            if (piece["slot"] == slot) return {piece["screen"][0], piece["screen"][1]};
        }
        ADD_FAILURE() << "no piece in slot " << slot;
        return {};
    }

    pf::SdlLibraries libraries_;
    std::unique_ptr<Picture> retained_;
    std::unique_ptr<Picture> whole_;
};

TEST_P(RetainedDrawSceneTest, DraggingAPieceOverTheBoardAndLettingItGoBack) {
    StepComparing(1.5, "the game coming in");
    pf::Vec2 at = TrayPieceAt(1);
    Press(at);
    ExpectSamePictures("the piece lifted");
    // Up over the board, then across it and back: the preview follows,
    // changing under the piece now and then, while small steps move the
    // piece alone.
    const pf::Vec2 path[] = {{0, 40}, {0, 40}, {0, 40},    {0, 40}, {2, 0},  {2, 0},
                             {2, 0},  {2, 0},  {-40, 20},  {2, 0},  {2, 0},  {-40, 0},
                             {80, 0}, {2, 0},  {2, 0},     {80, 0}, {40, 0}, {-30, 10},
                             {2, 0},  {2, 0},  {-30, -10}, {0, -60}};
    for (pf::Vec2 step : path) {
        at += step;
        Move(at);
        ExpectSamePictures("dragging");
    }
    if (!ScreenKeepsPixels()) {
        bool moved = false;
        for (const auto& line : log.Lines())
            moved = moved || line.text.find("does not keep its pixels") != std::string::npos;
        EXPECT_TRUE(moved) << "the picture stayed on a screen that lost it";
    }
    // Far below the board: it goes back to the tray.
    Release(TrayPieceAt(0) - pf::Vec2{0, 80});
    StepComparing(1.0, "the piece going back");
}

TEST_P(RetainedDrawSceneTest, DropsFillCellsClearLinesAndChangeTheScore) {
    int moves = 0;
    while (State()["stats"]["linesCleared"] == 0 && moves < 60) {
        ASSERT_TRUE(PlayOneMove());
        ++moves;
        ExpectSamePictures("after drop " + std::to_string(moves));
        StepComparing(0.3, "the drop's animations");
    }
    ASSERT_GT(State()["stats"]["linesCleared"], 0) << "no line cleared in " << moves << " drops";
    StepComparing(1.5, "the clear's animations");
}

TEST_P(RetainedDrawSceneTest, ADialogOpensAboveTheBoardAndCloses) {
    ASSERT_TRUE(PlayOneMove());
    StepComparing(0.3, "a drop");
    Tap("OnBtnPause");
    ExpectSamePictures("the pause tapped");
    StepComparing(0.6, "the dialog opening");
    Back();
    StepComparing(0.8, "the dialog closing");
}

TEST_P(RetainedDrawSceneTest, ADiscardedPictureIsDrawnWholeAgain) {
    ASSERT_TRUE(PlayOneMove());
    retained_->Discard();
    ExpectSamePictures("after a discard");
}

INSTANTIATE_TEST_SUITE_P(Screens, RetainedDrawSceneTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "KeepingPixels" : "LosingPixels";
                         });

}  // namespace
}  // namespace gg::test
