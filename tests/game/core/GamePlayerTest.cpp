/*
 * Exercises the 9 x 9 board on real nodes: where cells sit, which anchors a shape fits, which cell
 * a held piece lands on, how previews and drops change the icons, and how lines clear. The drag
 * cases fill cells directly, hold a piece with HoldAnchorOver, then call checkIsInsetTable with
 * false for a drag step or true for a drop. The board carries lastIndex, tmpBlocks and the lit
 * lines from one such call to the next, so the order of calls within a test matters. Results are
 * read back as coordinate sets, text rows or sprite names.
 */
#include "game/core/GamePlayer.h"

#include <set>

#include "game/core/Config.h"
#include "game/framework/FrameImage.h"
#include "platform/core/Log.h"
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

using Cells = std::set<std::pair<int, int>>;

class GamePlayerTest : public BoardFixture {
  protected:
    // Makes the cells before each test body runs. Passing false leaves out the fade-in, so a test
    // can read the icons at once without stepping frames.
    GamePlayerTest() { board->ResetPlay(false); }

    // Collects (x, y) pairs, x being the column and y the row counted downwards. A set makes
    // comparisons independent of the order in which cells were filled.
    Cells Filled() const {
        Cells cells;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (Cell(x, y)->HasBlock()) cells.insert({x, y});
        return cells;
    }
    // Asks the board about each of the 81 anchors and counts the answers equal to `fits`, so a
    // test can pin how many anchors are open and not just that one exists.
    int Count(CubeType type, bool fits) const {
        int n = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                n += board->CheckInsetCubeTypeItem(CubeTypeData::Shape(type), {x, y}) == fits;
        return n;
    }
};

// --- layout ---------------------------------------------------------------------

TEST_F(GamePlayerTest, CellsAreMadeOnceAndCentredOnTheBoardLayer) {
    ASSERT_EQ(act->tableLayer->ChildCount(), 81);
    // Keeping the pointer shows that a second ResetPlay reuses the cell: a child count of 81 alone
    // would also hold if the cells had been destroyed and made again.
    CubeBlock* first = Cell(0, 0);
    board->ResetPlay(false);
    EXPECT_EQ(act->tableLayer->ChildCount(), 81);
    EXPECT_EQ(Cell(0, 0), first);
    struct Case {
        int x, y;
        pf::Vec3 at;
    };
    // With a stride of 73 and cell (4, 4) at the origin, a centre is ((x - 4) * 73, (4 - y) * 73).
    // Cell (3, 6) gives (-73, -146): y points up on the layer while rows count down.
    for (Case c : {Case{0, 0, {-292, 292}}, Case{8, 0, {292, 292}}, Case{4, 4, {0, 0}},
                   Case{0, 8, {-292, -292}}, Case{3, 6, {-73, -146}}}) {
        EXPECT_EQ(Cell(c.x, c.y)->GetNode()->LocalPosition(), c.at) << c.x << "," << c.y;
    }
    EXPECT_EQ(Cell(2, 5)->GetNode()->Rect()->Size(), (pf::Vec2{72, 72}));
    EXPECT_TRUE(Cell(2, 5)->GetNode()->ActiveSelf());
}

// Derives from BoardFixture directly because GamePlayerTest's constructor already calls ResetPlay,
// which would lay out the cells before the test could change the spacing.
class SpacedBoardTest : public BoardFixture {};

TEST_F(SpacedBoardTest, ItemDeltaWidensTheStride) {
    // The spacing goes in before ResetPlay, which places the cells. Cell (5, 7) then lies one
    // stride right and three down of the centre: (76, -3 * 76) = (76, -228).
    act->ItemDeltaWH = 3;  // stride 76
    board->ResetPlay(false);
    EXPECT_EQ(Cell(0, 0)->GetNode()->LocalPosition(), (pf::Vec3{-304, 304, 0}));
    EXPECT_EQ(Cell(5, 7)->GetNode()->LocalPosition(), (pf::Vec3{76, -228, 0}));
}

// The window is a half-width: 72 * 0.54 = 38.88 units to each side of a cell's centre. As that
// exceeds half the 73 stride, the windows of neighbours overlap, which the landing tests below
// depend on.
TEST_F(GamePlayerTest, SnapWindowIsTheCellScaledInSinglePrecision) {
    EXPECT_FLOAT_EQ(board->checkSize().x, 72 * 0.54f);
    EXPECT_FLOAT_EQ(board->checkSize().y, 38.88f);
}

// --- placement ------------------------------------------------------------------

TEST_F(GamePlayerTest, PlacedShapesCoverTheirMatrixFromTheAnchor) {
    struct Case {
        CubeType type;
        Cells covered;
    };
    // Entry [i][j] of a shape matrix lands on (x + j, y + i). TYPE_09 has its first 1 at [0][1],
    // so from anchor (3, 3) its top cell is (4, 3) and the anchor cell itself stays empty.
    const Case cases[] = {
        {CubeType::TYPE_09, {{4, 3}, {3, 4}, {4, 4}, {5, 4}}},
        {CubeType::TYPE_07, {{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}}},
        {CubeType::TYPE_06, {{3, 3}, {4, 3}, {3, 4}}},
        {CubeType::TYPE_02, {{3, 3}, {4, 3}}},
        {CubeType::TYPE_12, {{3, 3}, {3, 4}}},
    };
    for (const Case& c : cases) {
        // Empties the board between cases, otherwise Filled() would also return the cells of the
        // shapes placed before.
        board->ResetPlay(false);
        board->insetTableNode({3, 3}, CubeTypeData::Shape(c.type), "gem_04", true);
        EXPECT_EQ(Filled(), c.covered) << int(c.type) + 1;
    }
}

TEST_F(GamePlayerTest, TheEmptyAnchorOfType09MayLieOnAFilledCell) {
    const ShapeMatrix& tee = CubeTypeData::Shape(CubeType::TYPE_09);
    // Cells (3, 3) and (5, 3) lie under the two zeros in the top row of the shape, so filling them
    // must not block it. Cell (4, 3), filled next, lies under a 1.
    Fill(3, 3);
    Fill(5, 3);
    EXPECT_TRUE(board->CheckInsetCubeTypeItem(tee, {3, 3}));
    Fill(4, 3);
    EXPECT_FALSE(board->CheckInsetCubeTypeItem(tee, {3, 3}));
}

TEST_F(GamePlayerTest, AnchorsThatFitOnAnEmptyBoardNeverWrapAround) {
    struct Case {
        CubeType type;
        int maxX, maxY;  // largest anchor that keeps every cell on the board
    };
    // The largest anchor is 9 minus the extent of the shape: TYPE_09 is 3 wide and 2 high, giving
    // (6, 7). An index that ran on from one column or row into the next would accept an anchor
    // beyond these limits.
    for (Case c : {Case{CubeType::TYPE_01, 8, 8}, Case{CubeType::TYPE_05, 4, 8},
                   Case{CubeType::TYPE_15, 8, 4}, Case{CubeType::TYPE_11, 6, 6},
                   Case{CubeType::TYPE_09, 6, 7}, Case{CubeType::TYPE_07, 6, 6}}) {
        for (int x = 0; x < 9; ++x) {
            for (int y = 0; y < 9; ++y) {
                bool fits = board->CheckInsetCubeTypeItem(CubeTypeData::Shape(c.type), {x, y});
                EXPECT_EQ(fits, x <= c.maxX && y <= c.maxY)
                    << "TYPE_" << int(c.type) + 1 << " at " << x << "," << y;
            }
        }
        EXPECT_TRUE(board->CheckInsetCubeType(c.type));
    }
}

TEST_F(GamePlayerTest, FitSearchReachesTheLastAnchor) {
    // Leaves a 3 x 3 hole in the bottom right corner. The 3 x 3 square then fits at the single
    // anchor (6, 6), the last one it can take on a 9 x 9 board, so a search that stops one anchor
    // early fails here.
    std::vector<GridIndex> hole;
    for (int x = 6; x < 9; ++x)
        for (int y = 6; y < 9; ++y) hole.push_back({x, y});
    FillAllBut(hole);
    EXPECT_TRUE(board->CheckInsetCubeType(CubeType::TYPE_11));
    EXPECT_EQ(Count(CubeType::TYPE_11, true), 1);
    EXPECT_FALSE(board->CheckInsetCubeType(CubeType::TYPE_05));
    EXPECT_FALSE(board->CheckInsetCubeType(CubeType::TYPE_14));
    EXPECT_TRUE(board->CheckInsetCubeType(CubeType::TYPE_07));
}

// --- where a piece lands ----------------------------------------------------------

TEST_F(GamePlayerTest, OverlappingSnapWindowsGoToTheSmallerIndex) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_01);
    struct Case {
        pf::Vec2 offset;  // from the centre of cell (2, 3), canvas units
        OptGridIndex expected;
    };
    // Neighbouring windows share the strip from 73 - 38.88 = 34.12 to 38.88 units off a centre.
    // Offsets 36.5 and 38.5 to the right therefore stay with column 2, while 39.5 goes to column
    // 3. Towards the left and the top the smaller index is the neighbour, hence {-36.5, 36.5}
    // gives (1, 2).
    const Case cases[] = {
        {{0, 0}, GridIndex{2, 3}},
        {{36.5f, 0}, GridIndex{2, 3}},  // in the strip shared with (3, 3)
        {{38.5f, 0}, GridIndex{2, 3}},
        {{39.5f, 0}, GridIndex{3, 3}},   // beyond (2, 3)'s window
        {{0, -36.5f}, GridIndex{2, 3}},  // shared with (2, 4)
        {{0, -39.5f}, GridIndex{2, 4}},
        {{-36.5f, 36.5f}, GridIndex{1, 2}},
        {{-2 * 73 - 39.5f, 0}, std::nullopt},  // left of column 0
    };
    for (const Case& c : cases) {
        HoldAnchorOver(piece, 2, 3, c.offset);
        EXPECT_EQ(board->checkIsInTable(*piece), c.expected) << c.offset.x << "," << c.offset.y;
    }
}

// The board finds the cell under a point by arithmetic and tests only the
// cells near it: it must answer as a test of every cell would, also on a
// board layer that is scaled or moved (the board frame shakes).
TEST_F(GamePlayerTest, CellUnderThePointIsTheOneAScanOfEveryCellFinds) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_01);
    // The reference answer: x runs in the outer loop and y in the inner one, so where windows
    // overlap the smaller column wins, then the smaller row. checkIsInTable has to break ties in
    // the same order.
    auto scan = [&]() -> OptGridIndex {
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y)
                if (piece->ContainsBlock(*Cell(x, y))) return GridIndex{x, y};
        return std::nullopt;
    };
    struct Layer {
        pf::Vec3 scale;
        pf::Vec3 moved;
    };
    for (Layer layer : {Layer{{1, 1, 1}, {0, 0, 0}}, Layer{{0.5f, 0.5f, 1}, {3.3f, -7.1f, 0}},
                        Layer{{1.7f, 1.2f, 1}, {-11, 5, 0}}}) {
        act->tableLayer->SetLocalScale(layer.scale);
        act->tableLayer->SetLocalPosition(layer.moved);
        int found = 0;
        // Steps over -1, 1, 3, 5, 7, 9 and clamps, so columns 0 and 8 are included; the row varies
        // between 3 and 6. Offsets up to 80 exceed the stride of 73, so the point passes the
        // neighbour's centre and, at the outer columns, leaves the board.
        for (int cell = -1; cell <= 9; cell += 2) {
            for (float dx = -80; dx <= 80; dx += 9.5f) {
                for (float dy = -80; dy <= 80; dy += 12.5f) {
                    HoldAnchorOver(piece, std::clamp(cell, 0, 8), 4 + cell % 3, {dx, dy});
                    OptGridIndex expected = scan();
                    found += expected.has_value();
                    ASSERT_EQ(board->checkIsInTable(*piece), expected)
                        << cell << " " << dx << "," << dy;
                }
            }
        }
        // Just inside and just outside the edges of a cell's window.
        const pf::Vec2 reach = board->checkSize();
        for (int cell : {0, 4, 8}) {
            for (float edge : {-1.0f, 1.0f}) {
                for (float nudge : {-0.01f, 0.0f, 0.01f}) {
                    for (pf::Vec2 offset : {pf::Vec2{edge * reach.x + nudge, 0},
                                            pf::Vec2{0, edge * reach.y + nudge}}) {
                        HoldAnchorOver(piece, cell, cell, offset);
                        ASSERT_EQ(board->checkIsInTable(*piece), scan())
                            << cell << " " << offset.x << "," << offset.y;
                    }
                }
            }
        }
        // Guards against an empty success: if the point never hit a cell, both sides would agree
        // on nullopt throughout.
        EXPECT_GT(found, 0);
    }
}

TEST_F(GamePlayerTest, PreviewHighlightsTheLineItCompletesAndRestoresIt) {
    for (int x = 0; x < 8; ++x) Fill(x, 4, "gem_01");
    Fill(0, 0, "gem_02");
    CubeBinder* piece = AddPiece(CubeType::TYPE_01, 1, "gem_03");

    HoldAnchorOver(piece, 8, 4);
    // The piece is only previewed on (8, 4), yet GridClearCheck below already lists row 4. Index 1
    // of its result holds rows and index 0 holds columns.
    EXPECT_EQ(board->checkIsInsetTable(*piece, false), (GridIndex{8, 4}));
    EXPECT_EQ(board->GridClearCheck(false)[1], std::vector<int>{4});
    EXPECT_TRUE(board->GridClearCheck(false)[0].empty());
    ASSERT_EQ(board->tmpBlocks, std::vector<CubeBlock*>{Cell(8, 4)});
    EXPECT_FLOAT_EQ(Cell(8, 4)->icon->GetAlpha(), 0.5f);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(SpriteName(Cell(x, 4)->icon), "cell_light") << x;
    EXPECT_EQ(SpriteName(Cell(0, 0)->icon), "gem_02");

    HoldAnchorOver(piece, 8, 2);  // fits, completes nothing
    EXPECT_EQ(board->checkIsInsetTable(*piece, false), (GridIndex{8, 2}));
    for (int x = 0; x < 8; ++x) EXPECT_EQ(SpriteName(Cell(x, 4)->icon), "gem_01") << x;
    EXPECT_TRUE(Cell(8, 4)->IsEmpty());
    // In Rows() a `p` marks a previewed cell and a digit is the last one of the gem's name, so row
    // 4 reads as eight gem_01 cells with its last cell free again.
    EXPECT_EQ(Rows()[2], "........p");
    EXPECT_EQ(Rows()[4], "11111111.");
}

// A drop puts no gem back; the next drag step restores what the last
// preview lit, the crossing cell of two lines included.
TEST_F(GamePlayerTest, LitLinesGetTheirGemsBackOnTheNextDragStepAfterADrop) {
    // Fills row 4 and column 8 except for their crossing (8, 4), so one single-cell piece
    // completes both lines.
    for (int k = 0; k < 9; ++k) {
        if (k != 8) Fill(k, 4, "gem_01");
        if (k != 4) Fill(8, k, "gem_01");
    }
    CubeBinder* piece = AddPiece(CubeType::TYPE_01, 1, "gem_03");
    HoldAnchorOver(piece, 8, 4);
    ASSERT_EQ(board->checkIsInsetTable(*piece, false), (GridIndex{8, 4}));
    EXPECT_EQ(SpriteName(Cell(0, 4)->icon), "cell_light");
    EXPECT_EQ(SpriteName(Cell(8, 0)->icon), "cell_light");
    // Goes straight from the preview on (8, 4) to a drop on (0, 0), with no drag step between them
    // that would have restored the lines.
    HoldAnchorOver(piece, 0, 0);
    ASSERT_EQ(board->checkIsInsetTable(*piece, true), (GridIndex{0, 0}));
    EXPECT_EQ(SpriteName(Cell(0, 4)->icon), "cell_light");  // a drop restores nothing

    CubeBinder* next = AddPiece(CubeType::TYPE_01, 0, "gem_03");
    HoldAnchorOver(next, 2, 2);
    ASSERT_EQ(board->checkIsInsetTable(*next, false), (GridIndex{2, 2}));
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(SpriteName(Cell(k, 4)->icon), "gem_01") << k;
        // Skips the crossing, which had no gem before the preview: k of 0 to 3 stands for rows 0
        // to 3, and 4 to 7 for rows 5 to 8.
        EXPECT_EQ(SpriteName(Cell(8, k < 4 ? k : k + 1)->icon), "gem_01") << k;
    }
}

TEST_F(GamePlayerTest, DragWithinOneCellRedrawsNothing) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_10);
    HoldAnchorOver(piece, 1, 1);
    ASSERT_TRUE(board->checkIsInsetTable(*piece, false));
    Cell(1, 1)->icon->SetAlpha(0.7f);  // a redraw would set 0.5 again
    // An offset of (20, -15) is within the 38.88 window, so the anchor cell is unchanged and the
    // marker alpha of 0.7 has to survive.
    HoldAnchorOver(piece, 1, 1, {20, -15});
    EXPECT_EQ(board->checkIsInsetTable(*piece, false), (GridIndex{1, 1}));
    EXPECT_FLOAT_EQ(Cell(1, 1)->icon->GetAlpha(), 0.7f);
    EXPECT_EQ(board->tmpBlocks.size(), 4u);
}

TEST_F(GamePlayerTest, MovingWhereItDoesNotFitRemovesThePreview) {
    for (int x = 0; x < 7; ++x) Fill(x, 0, "gem_05");
    // Blocks the right half of the two-wide piece when it is held at (6, 1). At (8, 0) the same
    // half would fall on column 9, off the board.
    Fill(7, 1);
    CubeBinder* piece = AddPiece(CubeType::TYPE_02);
    HoldAnchorOver(piece, 7, 0);
    ASSERT_TRUE(board->checkIsInsetTable(*piece, false));
    EXPECT_EQ(SpriteName(Cell(0, 0)->icon), "cell_light");

    for (auto [x, y] : {std::pair{6, 1}, std::pair{8, 0}}) {  // occupied; over the edge
        // Shows the preview again on each pass, as the pass before ended with it removed; without
        // this the second position would have nothing to take away.
        HoldAnchorOver(piece, 7, 0);
        board->checkIsInsetTable(*piece, false);
        HoldAnchorOver(piece, x, y);
        EXPECT_EQ(board->checkIsInsetTable(*piece, false), std::nullopt);
        EXPECT_EQ(board->lastIndex, std::nullopt);
        EXPECT_TRUE(board->tmpBlocks.empty());
        EXPECT_EQ(Rows()[0], "5555555..") << x;
        EXPECT_EQ(SpriteName(Cell(0, 0)->icon), "gem_05");
    }
}

TEST_F(GamePlayerTest, DropFillsThePreviewCells) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_08, 1, "gem_04");
    HoldAnchorOver(piece, 0, 7);
    ASSERT_TRUE(board->checkIsInsetTable(*piece, false));
    // Forgets the previewed cell, so the drop must work out its own anchor instead of relying on
    // the last drag step.
    board->lastIndex.reset();
    EXPECT_EQ(board->checkIsInsetTable(*piece, true), (GridIndex{0, 7}));
    EXPECT_TRUE(board->tmpBlocks.empty());
    EXPECT_EQ(Rows()[7], "4........");
    EXPECT_EQ(Rows()[8], "444......");
    EXPECT_FLOAT_EQ(Cell(2, 8)->icon->GetAlpha(), 1.0f);
}

// --- lines ----------------------------------------------------------------------

TEST_F(GamePlayerTest, ACrossOfTwoLinesClears17CellsAndCountsTwo) {
    // Leaves both column 3 and row 6 one cell short at their crossing, which is why the first
    // GridClear returns 0.
    for (int k = 0; k < 9; ++k) {
        if (k != 6) Fill(3, k);
        if (k != 3) Fill(k, 6);
    }
    Fill(0, 0, "gem_01");
    EXPECT_EQ(board->GridClear(), 0);
    board->insetTableNode({3, 6}, CubeTypeData::Shape(CubeType::TYPE_01), "gem_02", true);
    auto lines = board->GridClearCheck(false);
    EXPECT_EQ(lines[0], std::vector<int>{3});
    EXPECT_EQ(lines[1], std::vector<int>{6});

    EXPECT_EQ(board->GridClear(), 2);
    // Two lines of 9 sharing one cell make 9 + 9 - 1 = 17 cleared cells. The gem on (0, 0) belongs
    // to neither line and must remain.
    EXPECT_EQ(Filled(), (Cells{{0, 0}}));
    int playing = 0;
    for (int k = 0; k < 9; ++k) {
        playing += Cell(3, k)->anim->IsPlaying;
        // Leaves out k == 3 because the crossing was already counted with the column.
        playing += k != 3 && Cell(k, 6)->anim->IsPlaying;
    }
    EXPECT_EQ(playing, 17);
    EXPECT_FALSE(Cell(0, 0)->anim->GetNode()->ActiveSelf());
}

TEST_F(GamePlayerTest, ClearedCellPlaysTheHighlightColourOrItsOwn) {
    Fill(2, 2, "gem_02");
    // ClearRow empties the row without requiring it to be full: one gem is enough here. Cell (2,
    // 2) lies on both row 2 and column 2, so the same cell serves for ClearCol after it is
    // refilled.
    board->ClearRow(2);
    EXPECT_EQ(Cell(2, 2)->anim->SpriteFrames, res->GetGemFrames("gem_05"));
    res->eleLight = nullptr;
    Fill(2, 2, "gem_02");
    board->ClearCol(2);
    EXPECT_EQ(Cell(2, 2)->anim->SpriteFrames, res->GetGemFrames("gem_02"));
    EXPECT_TRUE(Cell(2, 2)->anim->GetNode()->ActiveSelf());
}

// --- set-up ---------------------------------------------------------------------

TEST_F(GamePlayerTest, FadeInRunsDiagonallyFromTheTopRight) {
    auto alpha = [this](int x, int y) { return Cell(x, y)->GetComponent<pf::Image>()->GetAlpha(); };
    auto frames = [this](int n) {
        for (int i = 0; i < n; ++i) Frame();
    };
    board->ResetPlay(true);
    // The delay grows with (8 - x) + y: 0 for (8, 0), 1 for both (7, 0) and (8, 1), 15 for (1, 8)
    // and 16 for (0, 8). The checks below stop between two neighbouring diagonals to catch a wrong
    // direction or step.
    EXPECT_EQ(alpha(8, 0), 0);
    EXPECT_EQ(Mixer().PlayingCount(), 1);  // restarted 81 times, heard once
    frames(2);                             // 0.044 s
    EXPECT_EQ(alpha(8, 0), 1);
    EXPECT_EQ(alpha(7, 0), 0);
    EXPECT_EQ(alpha(8, 1), 0);
    frames(27);  // 0.644 s
    EXPECT_EQ(alpha(1, 8), 1);
    EXPECT_EQ(alpha(0, 8), 0);
    frames(2);  // 0.689 s
    EXPECT_EQ(alpha(0, 8), 1);
}

TEST_F(GamePlayerTest, MutedFadeInIsSilent) {
    SoundMgr::SetSoundVol(0);
    // Compares with the count taken just before, so that plays from the set-up do not matter.
    int before = PlayedCount("start");
    board->ResetPlay(true);
    EXPECT_EQ(PlayedCount("start"), before);
}

TEST_F(GamePlayerTest, TutorialBoardFillsItsRowsAndDealsOnePiece) {
    // A leftover from an earlier game: InitHelpTable has to clear it, which the check of rows 6 to
    // 8 confirms.
    Fill(8, 8);
    ShapeMatrix rows(6, std::vector<int>(9, 1));
    // The rows of the matrix need not be 9 long. An empty one leaves its board row empty, and {0,
    // 1} puts its first gem in column 1.
    rows[2] = {};
    rows[3] = {0, 1};
    board->InitHelpTable(rows, CubeType::TYPE_13);
    std::vector<std::string> b = Rows();
    for (int y : {0, 1, 4, 5}) EXPECT_EQ(b[y].find('.'), std::string::npos) << y;
    EXPECT_EQ(b[2], ".........");
    EXPECT_EQ(b[3].find_first_not_of('.'), 1u);
    for (int y : {6, 7, 8}) EXPECT_EQ(b[y], ".........") << y;
    ASSERT_EQ(TrayCount(), 1);
    EXPECT_EQ(TrayPiece(0)->type(), CubeType::TYPE_13);
    EXPECT_EQ(TrayPiece(0)->color(), "gem_01");
    EXPECT_EQ(TrayPiece(0)->GetNode()->LocalPosition().x, 0);
}

TEST_F(GamePlayerTest, TutorialCellsOffTheBoardAreSkipped) {
    // The 1 at index 9 of the first row would be column 9, one past the edge. It is logged and
    // skipped, and the next row must still be filled.
    ShapeMatrix rows{{0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1}};
    // Has to match the one error logged below, because TearDown fails a test that logs more errors
    // than it expects.
    expectedErrors = 1;
    board->InitHelpTable(rows, CubeType::TYPE_01);
    EXPECT_EQ(Filled(), (Cells{{0, 1}}));
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
}

}  // namespace
}  // namespace gg::test
