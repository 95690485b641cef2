// Dealing the tray: the fit guarantee, the weights, the slots and the scale-in.
#include <cmath>
#include <map>
#include <set>

#include "game/core/Config.h"
#include "platform/core/Random.h"
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

// Deals trays onto boards whose empty cells are chosen beforehand and reads back what each slot
// received. FillAllBut decides which shapes fit, AddDragCubs deals, and Tray copies type, fit and
// cover into plain values for the checks. The first argument of AddDragCubs lets it replace a tray
// that still holds pieces; the second is how many slots, from the first on, should get a fitting
// shape as far as there are any. Random deals are repeated over seeds or in bulk, so those checks
// look at sets and frequencies.
class TrayTest : public BoardFixture {
  protected:
    TrayTest() { board->ResetPlay(false); }

    struct Slot {
        CubeType type;
        bool canInsert;
        bool covered;  // every cell's cover on
    };
    std::vector<Slot> Tray() const {
        std::vector<Slot> slots;
        for (int i = 0; i < TrayCount(); ++i) {
            CubeBinder* piece = TrayPiece(i);
            // Starts as covered and one bare cell clears it, so a partly covered piece reads as
            // false.
            bool covered = true;
            for (int c = 0; c < piece->GetNode()->ChildCount(); ++c) {
                auto* cell = piece->GetNode()->GetChild(c)->GetComponent<CubeBlock>();
                covered = covered && cell->cover->GetNode()->ActiveSelf();
            }
            slots.push_back({piece->type(), piece->CanInsert(), covered});
        }
        return slots;
    }
};

TEST_F(TrayTest, ANewTrayComesOnlyWhenTheOldOneIsEmpty) {
    EXPECT_TRUE(board->AddDragCubs(false, 0));
    ASSERT_EQ(TrayCount(), 3);
    CubeBinder* middle = TrayPiece(1);
    EXPECT_FALSE(board->AddDragCubs(false, 1));
    EXPECT_EQ(TrayCount(), 3);
    EXPECT_EQ(TrayPiece(1), middle);
    // A removed piece leaves the count at once and the others close up, so index 0 is the first
    // piece on the next line and the third one later.
    middle->RemoveSelf();
    TrayPiece(0)->RemoveSelf();
    EXPECT_FALSE(board->AddDragCubs(false, 1));
    EXPECT_EQ(TrayCount(), 1);
    TrayPiece(0)->RemoveSelf();
    EXPECT_TRUE(board->AddDragCubs(false, 1));
    EXPECT_EQ(TrayCount(), 3);
}

TEST_F(TrayTest, PiecesSitAtThirdsAndScaleIn) {
    board->AddDragCubs(false, 0);
    const float xs[] = {-240, 0, 240};
    for (int slot = 0; slot < 3; ++slot) {
        pf::Node* node = TrayPiece(slot)->GetNode();
        EXPECT_EQ(node->LocalPosition(), (pf::Vec3{xs[slot], 0, 0}));
        EXPECT_EQ(TrayPiece(slot)->originalPos(), (pf::Vec2{xs[slot], 0}));
        // No time has passed since the deal, so this is the starting scale, half of the final
        // 0.42.
        EXPECT_FLOAT_EQ(node->LocalScale().x, 0.21f);
    }
    Step(0.2);
    EXPECT_FLOAT_EQ(TrayPiece(2)->GetNode()->LocalScale().x, 0.42f);
    EXPECT_FLOAT_EQ(TrayPiece(2)->GetNode()->LocalScale().y, 0.42f);
}

TEST_F(TrayTest, WhenOnlyTheSingleCellFitsADropDealsItAndTwoCoveredPieces) {
    FillAllBut({{5, 5}});
    std::set<CubeType> fillers;
    for (int seed = 1; seed <= 40; ++seed) {
        pf::Random::Seed(seed);
        // With false, the second seed would be refused because the first seed's tray is still
        // there.
        ASSERT_TRUE(board->AddDragCubs(true, 1));
        std::vector<Slot> tray = Tray();
        ASSERT_EQ(tray.size(), 3u);
        EXPECT_EQ(tray[0].type, CubeType::TYPE_01);
        EXPECT_TRUE(tray[0].canInsert);
        EXPECT_FALSE(tray[0].covered);
        for (int i : {1, 2}) {
            EXPECT_NE(tray[i].type, CubeType::TYPE_01);
            EXPECT_FALSE(tray[i].canInsert);
            EXPECT_TRUE(tray[i].covered);
            fillers.insert(tray[i].type);
        }
    }
    EXPECT_FALSE(act->isOver());
    // 40 deals with two fillers each give 80 picks, about 5.7 per shape, so ten different shapes
    // leaves room for chance.
    EXPECT_GE(fillers.size(), 10u);  // uniform over the fourteen, rare TYPE_09 included
}

TEST_F(TrayTest, AReviveWithTwoFittingShapesDealsBothAndOneCovered) {
    FillAllBut({{0, 0}, {1, 0}});  // fits TYPE_01 and TYPE_02 only
    std::set<CubeType> picked;
    for (int seed = 1; seed <= 30; ++seed) {
        pf::Random::Seed(seed);
        // Only two shapes fit, so slots 0 and 1 draw from them and slot 2 falls back to one that
        // fits nowhere.
        ASSERT_TRUE(board->AddDragCubs(true, Config::DRAG_CUBE_TYPE_COUNT));
        std::vector<Slot> tray = Tray();
        ASSERT_EQ(tray.size(), 3u);
        for (int i : {0, 1}) {
            EXPECT_TRUE(tray[i].type == CubeType::TYPE_01 || tray[i].type == CubeType::TYPE_02);
            EXPECT_TRUE(tray[i].canInsert);
            picked.insert(tray[i].type);
        }
        EXPECT_FALSE(tray[2].canInsert);
        EXPECT_TRUE(tray[2].covered);
    }
    EXPECT_EQ(picked.size(), 2u);
    EXPECT_FALSE(act->isOver());
}

TEST_F(TrayTest, ADealOfOnlyUnfitPiecesEndsTheGame) {
    FillAllBut({{0, 0}, {1, 0}});
    EXPECT_TRUE(board->AddDragCubs(false, 0));  // no guarantee: three filler picks
    for (const Slot& s : Tray()) EXPECT_FALSE(s.canInsert);
    EXPECT_EQ(TrayCount(), 3);
    // The deal itself ends the game; the test never calls checkIsGameOver.
    EXPECT_TRUE(act->isOver());
}

TEST_F(TrayTest, ARefreshOnAFullBoardEmptiesTheTrayAndEndsTheGame) {
    board->AddDragCubs(false, 0);
    FillAllBut({});
    // True means the deal was carried out, not that pieces came: the old three are gone and none
    // replace them.
    EXPECT_TRUE(board->AddDragCubs(true, Config::DRAG_CUBE_TYPE_COUNT));
    EXPECT_EQ(TrayCount(), 0);
    EXPECT_TRUE(act->isOver());
}

// On the empty board every pick is weighted: shapes come in proportion to
// their weights (375 in all) and colours with the shares of the colour walk.
TEST_F(TrayTest, ShapesAndColoursFollowTheirWeights) {
    // A fixed seed keeps the counts the same on each run, so the tolerances below cannot fail now
    // and then.
    pf::Random::Seed(7);
    std::map<CubeType, int> shapes;
    std::map<std::string, int> colours;
    const int deals = 700;
    for (int d = 0; d < deals; ++d) {
        board->AddDragCubs(true, 0);
        for (int i = 0; i < 3; ++i) {
            ++shapes[TrayPiece(i)->type()];
            ++colours[TrayPiece(i)->color()];
        }
        if (d % 50 == 0) Frame();  // lets the emptied trays go
    }
    const double n = 3.0 * deals;
    for (auto [type, weight] : Config::CUBE_SHOW_PROB) {
        double expected = n * weight / 375.0;
        // A weight of 25, for example, expects 2100 * 25 / 375 = 140 pieces, give or take about
        // 49. The extra 2 gives rare shapes some room, and a shape never dealt counts as 0.
        EXPECT_NEAR(shapes[type], expected, 4 * std::sqrt(expected) + 2) << int(type) + 1;
    }
    const std::map<std::string, double> share{{"gem_00", 0.294}, {"gem_01", 0.090},
                                              {"gem_02", 0.243}, {"gem_03", 0.170},
                                              {"gem_04", 0.119}, {"gem_05", 0.083}};
    for (auto [key, p] : share) {
        EXPECT_NEAR(colours[key] / n, p, 0.035) << key;
    }
}

}  // namespace
}  // namespace gg::test
