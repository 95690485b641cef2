// Pieces: cell layout, the anchor offset, covers and touches; the resource
// holder's fallbacks.
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/CellPool.h"
#include "game/core/Config.h"
#include "game/framework/FrameImage.h"
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

// The reset gives every test an empty board. CellPositions reads a piece's cells in child order,
// so comparing its lists checks the order of the cells as well as their places.
class CubeBinderTest : public BoardFixture {
  protected:
    CubeBinderTest() { board->ResetPlay(false); }

    std::vector<pf::Vec3> CellPositions(CubeBinder* piece) const {
        std::vector<pf::Vec3> at;
        for (int i = 0; i < piece->GetNode()->ChildCount(); ++i)
            at.push_back(piece->GetNode()->GetChild(i)->LocalPosition());
        return at;
    }
    pf::Vec2 ScreenOfPiece(CubeBinder* piece) const {
        return ScreenOf(piece->GetNode()->WorldPosition());
    }
};

TEST_F(CubeBinderTest, CellsSitOnAGridCentredOnThePieceAndLeftTopIsTheAnchor) {
    struct Case {
        CubeType type;
        std::vector<pf::Vec3> cells;
        pf::Vec2 leftTop;  // canvas units
    };
    // Cells are 72 units apart and centred on the shape's bounding box. TYPE_09 is three wide and
    // two high, so its columns are at -72, 0 and 72 and its rows at 36 and -36. The anchor is the
    // top left corner cell of that box, here (-72, 36), even though the shape has no cell there.
    const Case cases[] = {
        {CubeType::TYPE_09, {{0, 36}, {-72, -36}, {0, -36}, {72, -36}}, {-72, 36}},
        {CubeType::TYPE_01, {{0, 0}}, {0, 0}},
        {CubeType::TYPE_15, {{0, 144}, {0, 72}, {0, 0}, {0, -72}, {0, -144}}, {0, 144}},
        {CubeType::TYPE_06, {{-36, 36}, {36, 36}, {-36, -36}}, {-36, 36}},
    };
    const pf::Vec3 s = res->CanvasScale();
    ASSERT_FLOAT_EQ(s.x, 0.01f);
    for (const Case& c : cases) {
        CubeBinder* piece = AddPiece(c.type);
        EXPECT_EQ(CellPositions(piece), c.cells) << int(c.type) + 1;
        // The piece rests at NONE_CUBE_SCALE, yet LeftTop is that of the full-size piece in world
        // units: -72 gives -0.72 at a canvas scale of 0.01. The anchor maths for dragging depends
        // on this.
        EXPECT_FLOAT_EQ(piece->LeftTop().x, c.leftTop.x * s.x);
        EXPECT_FLOAT_EQ(piece->LeftTop().y, c.leftTop.y * s.y);
        EXPECT_EQ(piece->GetNode()->Rect()->Size(), (pf::Vec2{360, 360}));
        EXPECT_FLOAT_EQ(piece->GetNode()->LocalScale().x, Config::NONE_CUBE_SCALE);
        piece->RemoveSelf();
    }
}

TEST_F(CubeBinderTest, PieceCellsShowTheGemOnTheirOwnImage) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_10, 1, "gem_04");
    for (int i = 0; i < 4; ++i) {
        pf::Node* cell = piece->GetNode()->GetChild(i);
        EXPECT_EQ(SpriteName(cell->GetComponent<pf::Image>()), "gem_04");
        // A tray cell draws its gem on its own Image and doesn't count as holding a block. Board
        // cells show theirs on `icon` instead.
        EXPECT_FALSE(cell->GetComponent<CubeBlock>()->HasBlock());
    }
    piece->SetColor("gem_00");
    EXPECT_EQ(SpriteName(piece->GetNode()->GetChild(3)->GetComponent<pf::Image>()), "gem_00");
}

// Every key finds its own gem; a key that shares the last letter or the
// length of one of the six but is not it falls back.
TEST_F(CubeBinderTest, AColourKeyFindsOnlyItsOwnGem) {
    for (const std::string& key : Config::CUBE_COLOR_INDEX)
        EXPECT_EQ(SpriteName(res->GetGem(key)), key);
    for (const char* nearMiss : {"gem_5", "gem_005", "hem_05", "gem_15", "Gem_01", "gem-03", "5"}) {
        EXPECT_EQ(res->GetGem(nearMiss), res->Gems[0]) << nearMiss;
    }
}

TEST_F(CubeBinderTest, AColourKeyOutsideTheSixFallsBack) {
    // The two lookups fall back differently: an unknown key gives the sprite Gems[0], named
    // gem_default, but the animation frames of gem_00.
    EXPECT_EQ(res->GetGem("gem_07"), res->Gems[0]);
    EXPECT_EQ(SpriteName(res->GetGem("")), "gem_default");
    EXPECT_EQ(SpriteName(res->GetGem("gem_05")), "gem_05");
    EXPECT_EQ(res->GetGemFrames("purple"), res->GetGemFrames("gem_00"));
    ASSERT_EQ(res->GetGemFrames("gem_03").size(), 10u);
    EXPECT_EQ(res->GetGemFrames("gem_03")[9]->name, "anim_gem_03_09");

    CubeBinder* piece = AddPiece(CubeType::TYPE_02, 1, "purple");
    EXPECT_EQ(SpriteName(piece->GetNode()->GetChild(0)->GetComponent<pf::Image>()), "gem_default");
    res->eleLight = nullptr;
    Fill(4, 4, "purple");
    EXPECT_EQ(SpriteName(Cell(4, 4)->icon), "gem_default");
    Cell(4, 4)->ClearBlock();
    // Clearing picks the frames by the cell's colour key, so an unknown colour still gets a full
    // animation, the one of gem_00.
    EXPECT_EQ(Cell(4, 4)->anim->SpriteFrames, res->GetGemFrames("gem_00"));
}

TEST_F(CubeBinderTest, MissingFrameSpritesLeaveEmptyEntries) {
    auto node = std::make_unique<pf::Node>("ResVantor2");
    ResVantor* other = node->AddComponent<ResVantor>();
    // The frame number in the sprite's name decides its index, not its place in this list: the
    // second sprite must turn up at [3], with empty entries between. The list has to be set before
    // AddRoot, which builds the map.
    other->GemFrames = {res->GemFrames[0], res->GemFrames[3]};  // gem_00 frames 0 and 3
    rt.scene.AddRoot(std::move(node));
    const auto& frames = other->GetGemFrames("gem_00");
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_TRUE(frames[0] && frames[3]);
    EXPECT_FALSE(frames[1] || frames[9]);
    EXPECT_FALSE(other->GetGemFrames("gem_04")[0]);
    pf::Node::DestroyImmediate(other->GetNode());
    // The static must not be left on the second holder, which has just been destroyed, as later
    // lookups through it would use a dead object.
    ResVantor::Ins = res;
}

TEST_F(CubeBinderTest, RestoringAnEmptyCellChangesNothing) {
    Cell(2, 2)->RestoreInsertTmp();
    EXPECT_TRUE(Cell(2, 2)->IsEmpty());
    EXPECT_EQ(SpriteName(Cell(2, 2)->icon), "");
}

TEST_F(CubeBinderTest, ACoveredPieceIgnoresPressDragAndRelease) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_03);
    piece->OnCanInsertCheck(false);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(piece->GetNode()
                        ->GetChild(i)
                        ->GetComponent<CubeBlock>()
                        ->cover->GetNode()
                        ->ActiveSelf());
    // Slot 1 rests at the tray's origin, so a piece that ignored the drag is still at (0, 0, 0)
    // below.
    pf::Vec2 at = ScreenOfPiece(piece);
    Press(at);
    Move(at + pf::Vec2{0, 200});
    Move(at + pf::Vec2{0, 400});
    Release(at + pf::Vec2{0, 400});
    EXPECT_EQ(PlayedCount("hand"), 0) << "no pick-up";
    EXPECT_EQ(PlayedCount("put"), 0) << "no drop";
    EXPECT_EQ(piece->GetNode()->LocalPosition(), (pf::Vec3{0, 0, 0}));
    EXPECT_TRUE(board->tmpBlocks.empty());

    piece->OnCanInsertCheck(true);
    EXPECT_FALSE(
        piece->GetNode()->GetChild(0)->GetComponent<CubeBlock>()->cover->GetNode()->ActiveSelf());
    // The same point now picks the piece up, which shows that the silence before came from the
    // cover and not from a press that missed.
    Press(at);
    EXPECT_EQ(PlayedCount("hand"), 1) << "picked up";
}

// A press lifts the piece above the finger; dragging its anchor onto a cell
// shows the preview and closes the cells up; the release places it and deals anew.
TEST_F(CubeBinderTest, DraggingAPiecePreviewsWhereItWouldLand) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_12);
    pf::Vec2 at = ScreenOfPiece(piece);
    Press(at);
    ASSERT_EQ(PlayedCount("hand"), 1) << "picked up";
    EXPECT_FLOAT_EQ(piece->GetNode()->LocalScale().x, 1);
    pf::Vec3 held = piece->GetNode()->LocalPosition();
    // A held piece goes to y = (finger y + 260) * 1.05 in tray units, so a finger at 0 lifts it to
    // 273.
    EXPECT_NEAR(held.y, (0 + 260) * 1.05f, 1.0f);  // the finger at the tray's origin
    Move(at + pf::Vec2{420, 0});                   // off the board's right edge
    EXPECT_FALSE(board->lastIndex);
    // With no landing place the cells are drawn at 0.94 of their size, which leaves gaps; over a
    // valid cell they go back to 1.
    EXPECT_FLOAT_EQ(piece->GetNode()->GetChild(0)->LocalScale().x, 0.94f);

    // The finger position that puts the anchor on cell (6, 2).
    pf::Node* tray = act->dragLayer;
    pf::Vec3 want = tray->WorldToLocal(Cell(6, 2)->GetNode()->WorldPosition() - piece->LeftTop());
    // Undoes the lift to find the finger from the wanted piece position. For a wanted y of 525 the
    // finger is at 525 / 1.05 - 260 = 240, and (240 + 260) * 1.05 is 525 again. x follows the
    // finger unchanged.
    pf::Vec3 finger = tray->LocalToWorld({want.x, want.y / 1.05f - 260, 0});
    Move(ScreenOf(finger));
    EXPECT_EQ(board->lastIndex, (GridIndex{6, 2}));
    EXPECT_EQ(Rows()[2], "......p..");
    EXPECT_EQ(Rows()[3], "......p..");
    EXPECT_FLOAT_EQ(piece->GetNode()->GetChild(1)->LocalScale().x, 1);

    pf::Weak<CubeBinder> dropped(piece);  // freed at the end of the release's frame
    Release(ScreenOf(finger));
    EXPECT_EQ(PlayedCount("put"), 1) << "dropped";
    EXPECT_EQ(Rows()[2], "......3..");
    EXPECT_FALSE(dropped) << "the piece left the tray";
    // This was the only piece, so placing it empties the tray and sets off a new deal in the same
    // frame.
    EXPECT_EQ(TrayCount(), Config::DRAG_CUBE_TYPE_COUNT) << "the emptied tray is dealt again";
}

TEST_F(CubeBinderTest, RemoveSelfLeavesTheTrayAtOnce) {
    CubeBinder* a = AddPiece(CubeType::TYPE_01, 0);
    AddPiece(CubeType::TYPE_02, 1);
    // Removal has two stages. The piece leaves the tray at once, so the indexes close up and the
    // second piece becomes TrayPiece(0), but its node lives on until the next frame has run. A
    // weak reference can watch that without dangling.
    pf::Weak<pf::Node> gone(a->GetNode());
    a->RemoveSelf();
    EXPECT_EQ(TrayCount(), 1);
    EXPECT_EQ(TrayPiece(0)->type(), CubeType::TYPE_02);
    EXPECT_TRUE(gone);
    Frame();
    EXPECT_FALSE(gone);
}

// A placed piece's cells are kept for the next pieces; a kept cell comes
// back as a fresh clone would be, whatever the piece it served had changed.
TEST_F(CubeBinderTest, APlacedPiecesCellsServeTheNextPiecesAsFreshOnes) {
    // Packs what a piece may change on a cell into one string: seven active and block flags, then
    // sprite, scale, colour, width and name. A reused cell passes only if the string equals that
    // of a fresh clone, so a new kind of change to cells should be added here.
    auto describe = [this](pf::Node* cell) {
        auto* block = cell->GetComponent<CubeBlock>();
        auto* image = cell->GetComponent<pf::Image>();
        pf::Color c = image->GetColor();
        std::string flags;
        for (bool b :
             {cell->ActiveInHierarchy(), image->IsActiveAndEnabled(), block->IsActiveAndEnabled(),
              block->HasBlock(), block->cover->GetNode()->ActiveSelf(),
              block->icon->GetNode()->ActiveSelf(), block->anim->GetNode()->ActiveSelf()}) {
            flags += b ? '1' : '0';
        }
        return flags + " " + SpriteName(image->GetSprite()) + " " +
               std::to_string(cell->LocalScale().x) + " " + std::to_string(c.r + c.g + c.b + c.a) +
               " " + std::to_string(cell->Rect()->Size().x) + " " + cell->Name();
    };
    // Taken before any cell has been kept, so this one is a true clone. Its piece stays in the
    // tray and adds nothing to the pool, and its colour is the one `next` will use.
    const std::string fresh =
        describe(AddPiece(CubeType::TYPE_01, 0, "gem_02")->GetNode()->GetChild(0));

    CubeBinder* placed = AddPiece(CubeType::TYPE_10, 1, "gem_04");
    std::vector<pf::Node*> kept;
    for (int i = 0; i < placed->GetNode()->ChildCount(); ++i)
        kept.push_back(placed->GetNode()->GetChild(i));
    // Cover, scale and colour now all differ from a fresh cell, so the pool has something to undo.
    placed->OnCanInsertCheck(false);  // covers shown
    placed->childrenScale(0.5f);
    placed->RemoveSelf();
    // The cells must leave before the piece is destroyed at the end of the frame, or they would go
    // with it.
    EXPECT_EQ(placed->GetNode()->ChildCount(), 0);
    Frame();
    ASSERT_EQ(res->Cells()->Kept(), 4);
    for (pf::Node* cell : kept) EXPECT_FALSE(cell->ActiveInHierarchy());

    CubeBinder* next = AddPiece(CubeType::TYPE_15, 2, "gem_02");  // four kept cells and a new one
    EXPECT_EQ(res->Cells()->Kept(), 0);
    int reused = 0;
    for (int i = 0; i < next->GetNode()->ChildCount(); ++i) {
        pf::Node* cell = next->GetNode()->GetChild(i);
        reused += std::find(kept.begin(), kept.end(), cell) != kept.end();
        EXPECT_EQ(describe(cell), fresh) << i;
        // A kept cell has to join the scene of its new piece again, not just become its child.
        EXPECT_EQ(cell->GetScene(), next->GetNode()->GetScene());
    }
    EXPECT_EQ(reused, 4);
    EXPECT_EQ(CellPositions(next),
              (std::vector<pf::Vec3>{{0, 144}, {0, 72}, {0, 0}, {0, -72}, {0, -144}}));
}

TEST_F(CubeBinderTest, SnapBackRestoresTheRestingState) {
    CubeBinder* piece = AddPiece(CubeType::TYPE_11, 2);
    HoldAnchorOver(piece, 3, 3);
    piece->childrenScale(0.5f);
    EXPECT_FLOAT_EQ(piece->GetNode()->GetChild(8)->LocalScale().y, 0.5f);
    // Child 8 is the bottom right of nine cells. childrenScale shrinks each cell in place and
    // doesn't pull them together.
    EXPECT_EQ(piece->GetNode()->GetChild(8)->LocalPosition(), (pf::Vec3{72, -72, 0}));
    piece->toMini();
    // Slot 2 of a 720 wide tray is 720 / 3 * 2 - 240 = 240, the place AddPiece gave it before it
    // was held over the board.
    EXPECT_EQ(piece->GetNode()->LocalPosition(), (pf::Vec3{240, 0, 0}));
    EXPECT_FLOAT_EQ(piece->GetNode()->LocalScale().x, 0.42f);
}

}  // namespace
}  // namespace gg::test
