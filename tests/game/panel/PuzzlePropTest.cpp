// The power-up buttons driven through the event system: the hammer's drag
// and strike, the refresh, the market at a count of 0, the blocked states.
#include "game/core/Config.h"
#include "game/dialogs/MarketDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "game/scene/PropButtonBuilder.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "tests/game/panel/PanelFixture.h"

namespace gg::test {
namespace {

// The tests reach parts of a button by child index: 0 is the badge, 1 is hidden during a drag and
// 2 holds the mark of the strike. A change in the builder's child order breaks them.
class PuzzlePropTest : public PanelFixture {
  protected:
    // Starts from an empty board, so the rows hold just what a test fills in.
    PuzzlePropTest() { board->ResetPlay(false); }

    bool ChildOn(PuzzleProp* prop, int index) const {
        return prop->GetNode()->GetChild(index)->ActiveSelf();
    }
    bool BadgeOn(PuzzleProp* prop) const { return ChildOn(prop, 0); }
    const std::string& Count(PuzzleProp* prop) const { return prop->num->GetText(); }
    // The hammer's animator runs only to draw attention, which the tests expect at a count of 0.
    bool AttentionOn() const { return hammer->GetComponent<pf::Animator>()->Enabled(); }
    pf::Vec2 RestPos(PuzzleProp* prop) const { return prop->GetNode()->LocalPosition().XY(); }
};

TEST_F(PuzzlePropTest, FirstStartShowsTheDefaultCounts) {
    Create(Config::HELP_COUNT);
    EXPECT_EQ(Count(hammer), "x1");
    EXPECT_FALSE(BadgeOn(hammer));
    EXPECT_FALSE(AttentionOn());
    EXPECT_FALSE(hammer->clearTip->GetNode()->ActiveSelf());
    EXPECT_EQ(Count(refresh), "x2");
    EXPECT_FALSE(BadgeOn(refresh));
}

TEST_F(PuzzlePropTest, HammerStrikeSmashesScoresSpendsAndCountsTheQuest) {
    Create(Config::HELP_COUNT);
    // The first three cells lie within one cell of (4, 4) and get smashed. (7, 4) is three columns
    // away and must survive.
    for (auto [x, y] : {std::pair{3, 4}, {4, 4}, {5, 3}, {7, 4}}) Fill(x, y);
    pf::Vec2 rest = RestPos(hammer);

    DragHammerTo(4, 4);  // the frame reaches one cell each way
    EXPECT_TRUE(hammer->clearTip->GetNode()->ActiveSelf());
    EXPECT_FALSE(ChildOn(hammer, 1));
    // The face is hidden by alpha 0 while its node stays active, as the drag is still running on
    // it.
    EXPECT_FLOAT_EQ(hammer->GetComponent<pf::Image>()->GetColor().a, 0);
    EXPECT_TRUE(CoverOn(3, 4));
    EXPECT_TRUE(CoverOn(5, 3));
    EXPECT_FALSE(CoverOn(7, 4));

    Release(FingerFor(4, 4));
    EXPECT_EQ(Rows()[3], ".........");
    // Rows are indexed by y and their characters by x, so the block left at (7, 4) is the eighth
    // character.
    EXPECT_EQ(Rows()[4], ".......2.");
    // One point for each of the three smashed blocks.
    EXPECT_EQ(table->scoreCurr(), 3);
    EXPECT_EQ(StoragePuzzle::GetHammer(), 0);
    // Quest 1 counts hammer strikes; the refresh test reads quest 2 in the same way.
    EXPECT_EQ(StoragePuzzle::QuestProgressGet(1), 1);
    EXPECT_EQ(Count(hammer), "x0");
    EXPECT_TRUE(BadgeOn(hammer));
    EXPECT_TRUE(ChildOn(hammer, 1));
    EXPECT_TRUE(AttentionOn());
    EXPECT_FALSE(hammer->clearTip->GetNode()->ActiveSelf());
    EXPECT_EQ(hammer->GetComponent<pf::Image>()->GetColor(), pf::Color::White());
    EXPECT_EQ(RestPos(hammer), rest);

    pf::Node* smash = hammer->animBomb->GetNode();
    EXPECT_TRUE(smash->ActiveSelf());
    // By now the mark has returned to rest with its button, so it gives the height that the effect
    // must exceed.
    pf::Vec3 mark = hammer->GetNode()->GetChild(2)->GetChild(0)->WorldPosition();
    EXPECT_GT(smash->WorldPosition().y, mark.y + 1);  // where the strike landed, not at rest
    Step(0.5);
    EXPECT_TRUE(smash->ActiveSelf());
    // The effect is still on after 0.5 s and gone by 0.6 s.
    Step(0.1);
    EXPECT_FALSE(smash->ActiveSelf());
}

TEST_F(PuzzlePropTest, AReleaseThatSmashesNothingCostsNothing) {
    Create(Config::HELP_COUNT);
    Fill(0, 0);
    pf::Vec2 rest = RestPos(hammer);
    Tap(hammer->GetNode());  // the frame floats 150 above the finger, below the board
    EXPECT_EQ(Rows()[0], "2........");
    // The default count of 1 is untouched, and the quest does not advance either: a strike is
    // spent only when it hits a block.
    EXPECT_EQ(StoragePuzzle::GetHammer(), 1);
    EXPECT_EQ(StoragePuzzle::QuestProgressGet(1), 0);
    EXPECT_FALSE(hammer->animBomb->GetNode()->ActiveSelf());
    EXPECT_EQ(RestPos(hammer), rest);
    EXPECT_EQ(ShowingMarket(), nullptr);
}

TEST_F(PuzzlePropTest, WithoutHammersAPressOnlySoundsAndTheClickOpensTheMarket) {
    // Stored before Create, because the button reads its count when it is created.
    StoragePuzzle::SetHammer(0);
    Create(Config::HELP_COUNT);
    EXPECT_TRUE(BadgeOn(hammer));
    EXPECT_TRUE(AttentionOn());
    Fill(4, 4);
    pf::Vec2 rest = RestPos(hammer);
    pf::Vec2 at = ScreenOfNode(hammer->GetNode());
    Press(at);
    EXPECT_EQ(PlayedCount("game_menu"), 1);
    // With no hammer left the press starts no drag, so the button must not follow the finger.
    Move(FingerFor(4, 4));
    EXPECT_EQ(RestPos(hammer), rest);
    Release(FingerFor(4, 4));
    EXPECT_EQ(Rows()[4], "....2....");
    EXPECT_EQ(ShowingMarket(), nullptr);  // released elsewhere: no click

    // Press and release on the same button make a click, and that is what opens the market.
    Tap(hammer->GetNode());
    ASSERT_NE(ShowingMarket(), nullptr);
    EXPECT_EQ(ShowingMarket()->Type(), MarketDlg::TYPE_HAMMER);
}

TEST_F(PuzzlePropTest, RefreshRedealsUntilNoneLeftThenOpensTheMarket) {
    Create(Config::HELP_COUNT);
    // A lone piece in the tray, so a full tray after the tap shows that new pieces were dealt.
    AddPiece(CubeType::TYPE_11, 0);
    Tap(refresh->GetNode());
    EXPECT_EQ(TrayCount(), Config::DRAG_CUBE_TYPE_COUNT);
    EXPECT_EQ(StoragePuzzle::GetRefresh(), 1);
    EXPECT_EQ(StoragePuzzle::QuestProgressGet(2), 1);
    EXPECT_EQ(Count(refresh), "x1");

    // Spends the last of the two default refreshes. Reaching 0 does not open the market; only the
    // next tap does.
    Tap(refresh->GetNode());
    EXPECT_EQ(StoragePuzzle::GetRefresh(), 0);
    EXPECT_TRUE(BadgeOn(refresh));
    EXPECT_EQ(ShowingMarket(), nullptr);

    Tap(refresh->GetNode());
    ASSERT_NE(ShowingMarket(), nullptr);
    EXPECT_EQ(ShowingMarket()->Type(), MarketDlg::TYPE_REFRESH);
    EXPECT_EQ(StoragePuzzle::GetRefresh(), 0);
    // Still 2: the tap that opened the market counts as no refresh.
    EXPECT_EQ(StoragePuzzle::QuestProgressGet(2), 2);
}

// The buttons are hidden during the tutorial, but a handler reached anyway
// must not act; at game over the board is darkened and waits for a dialog.
TEST_F(PuzzlePropTest, PowerUpsDoNothingInTheTutorialOrAtGameOver) {
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "game over");
        // One hammer and no refresh make a handler that acts visible: the hammer would smash the
        // block and the refresh would open the market.
        StoragePuzzle::SetHammer(1);
        StoragePuzzle::SetRefresh(0);
        Create(tutorial ? 0 : Config::HELP_COUNT);
        if (!tutorial) act->OnGameOver();
        hammer->GetNode()->SetActive(true);  // shown or not, the handlers refuse
        refresh->GetNode()->SetActive(true);
        // Clears what the tutorial or the round before left, so that row 4 holds only the block
        // filled next.
        board->ResetPlay(false);
        Fill(4, 4);

        DragHammerTo(4, 4);
        Release(FingerFor(4, 4));
        EXPECT_EQ(Rows()[4], "....2....");
        EXPECT_EQ(StoragePuzzle::GetHammer(), 1);
        EXPECT_FALSE(hammer->clearTip->GetNode()->ActiveSelf());
        // Called directly, so the handlers themselves have to refuse, whatever the event system
        // would let through.
        refresh->OnBtnProp();
        hammer->OnBtnProp();
        EXPECT_EQ(ShowingMarket(), nullptr);
    }
}

TEST_F(PuzzlePropTest, AddedPropsPlayTheirSoundAndPersist) {
    Create(Config::HELP_COUNT);
    struct Case {
        PuzzleProp* prop;
        const char* clip;
        int expected;
    };
    // The expected values are the default counts plus 2: 1 + 2 = 3 hammers and 2 + 2 = 4
    // refreshes.
    for (Case c : {Case{hammer, "over_1", 3}, Case{refresh, "over_2", 4}}) {
        c.prop->AddProp(2);  // a refresh is added on every revive, even with some left
        EXPECT_EQ(PlayedCount(c.clip), 1);
        EXPECT_EQ(c.prop->number(), c.expected);
        EXPECT_EQ(Count(c.prop), "x" + std::to_string(c.expected));
    }
    EXPECT_FALSE(AttentionOn());
    // The fallback of -1 tells a missing key from a stored count.
    EXPECT_EQ(rt.Store().GetInt(StoragePuzzle::KEY_HAMMER, -1), 3);
    EXPECT_EQ(rt.Store().GetInt(StoragePuzzle::KEY_REFRESH, -1), 4);

    // A restart builds the button afresh and reads the stored count.
    pf::Node* again = canvas->AddChild(PropButtonBuilder::Build(rt.sprites, true));
    auto* fresh = again->GetComponent<PuzzleProp>();
    fresh->OnCreate(act);
    // The new button shares only the store with the old one, so "x3" has to come from the saved
    // value; without it the default "x1" would show.
    EXPECT_EQ(Count(fresh), "x3");
}

}  // namespace
}  // namespace gg::test
