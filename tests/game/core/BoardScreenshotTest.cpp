// Renders a board in play through the headless backend: filled cells, the
// game-over covers on some of them, a piece held over the board with its
// preview and the line it would complete highlighted, and a tray of three
// (one covered). The picture goes to $GEMGRID_SHOT_DIR (default: the test
// temp folder) as board.png; the checks read pixels at cell centres.
#include <cstdlib>
#include <filesystem>

#include "platform/ui/SpriteRegistry.h"
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

class BoardScreenshotTest : public BoardFixture {
  protected:
    static std::filesystem::path ShotDir() {
        const char* dir = std::getenv("GEMGRID_SHOT_DIR");
        return dir && *dir ? dir : ::testing::TempDir();
    }
    // The rendered colour at the centre of board cell (x, y).
    pf::Color At(int x, int y) {
        pf::Vec2 p = ScreenOf(Cell(x, y)->GetNode()->WorldPosition());
        return backend.PixelAt(int(p.x), 1280 - int(p.y));
    }
    static float Luma(pf::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

    void DecorateFrame() {
        auto* frame = act->tableLayer->Parent()->AddComponent<pf::Image>();
        frame->SetSprite(rt.sprites.Find("board_frame"));
        frame->SetType(pf::Image::Type::Sliced);
    }
};

TEST_F(BoardScreenshotTest, BoardInPlay) {
    DecorateFrame();
    board->ResetPlay(false);
    const char* colours[] = {"gem_00", "gem_01", "gem_02", "gem_03", "gem_04", "gem_05"};
    for (int y = 6; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            if ((x + 2 * y) % 5 != 0) Fill(x, y, colours[(x + y) % 6]);
    board->PlayAnimGameOver(0.2f);  // the lower rows darken
    Step(0.3);
    for (int x = 0; x < 8; ++x) Fill(x, 3, colours[x % 6]);
    Fill(2, 1, "gem_04");
    Fill(6, 5, "gem_01");

    AddPiece(CubeType::TYPE_09, 0, "gem_02");
    AddPiece(CubeType::TYPE_11, 1, "gem_05")->OnCanInsertCheck(false);
    AddPiece(CubeType::TYPE_03, 2, "gem_01");
    CubeBinder* held = AddPiece(CubeType::TYPE_13, 1, "gem_03");
    HoldAnchorOver(held, 8, 2, {-30, 25});  // off-centre, so the preview shows beside it
    ASSERT_EQ(board->checkIsInsetTable(*held, false), (GridIndex{8, 2}));
    Step(0.3);  // the tray's scale-in and the start tweens settle

    ASSERT_TRUE(backend.SavePng(ShotDir() / "board.png"));
    EXPECT_EQ(SpriteName(Cell(0, 3)->icon), "cell_light");
    EXPECT_TRUE(CoverOn(2, 7));
    EXPECT_LT(Luma(At(2, 7)), 0.6f * Luma(At(1, 3)));  // a covered gem, a highlighted cell
    EXPECT_GT(Luma(At(4, 3)), Luma(At(4, 0)));         // highlight against an empty cell
}

}  // namespace
}  // namespace gg::test
