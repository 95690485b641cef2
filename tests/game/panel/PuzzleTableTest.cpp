// The score panel in the real scene: scores and the stored best, the score
// effects, the prop flight and the panel's buttons.
#include "game/dialogs/VantorPauseDlg.h"
#include "game/framework/Preference.h"
#include "game/framework/SoundMgr.h"
#include "game/framework/ToggleImage.h"
#include "game/panel/PuzzleProp.h"
#include "game/progression/QuestDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "game/progression/WheelDlg.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/core/GameFixture.h"

namespace gg::test {
namespace {

// The tests call the panel's handlers and effects directly, let time pass with Step, then read
// labels, alphas, storage and the recorded host calls. Checks placed between two Steps pin down an
// effect's halfway state, so changing a duration in the panel can break them.
class PuzzleTableTest : public GameFixture {
  protected:
    // The result is a reference, so the empty fallback is static and outlives the call.
    const std::string& SoundSprite() const {
        static const std::string none;
        const pf::SpriteRef& sprite = table->btnSound->GetComponent<pf::Image>()->GetSprite();
        return sprite ? sprite->name : none;
    }
    float Alpha(pf::Graphic* g) const { return g->GetAlpha(); }
    bool AnyDialogShowing() const {
        return Showing<VantorPauseDlg>() || Showing<WheelDlg>() || Showing<QuestDlg>();
    }
};

TEST_F(PuzzleTableTest, StartShowsTheStoredBestAndTheSoundState) {
    StoragePuzzle::SetScoreBest(100);
    Boot();
    EXPECT_EQ(table->lblBest->GetText(), "100");
    EXPECT_EQ(table->lblScore->GetText(), "0");
    EXPECT_EQ(table->preBest(), 100);
    EXPECT_TRUE(table->btnHammer->GetNode()->ActiveSelf());
    EXPECT_EQ(SoundSprite(), "icon_sound_on");
    Preference::SetSoundMute(true);
    // OnCreate runs a second time by hand, so the panel takes up the mute flag as a start-up with
    // a stored mute would.
    table->OnCreate(act);
    EXPECT_EQ(SoundSprite(), "icon_sound_off");

    table->OnBtnSound();
    EXPECT_FALSE(Preference::GetSoundMute());
    EXPECT_FLOAT_EQ(SoundMgr::SoundVol(), 1);
    EXPECT_EQ(SoundSprite(), "icon_sound_on");
    table->OnBtnSound();
    EXPECT_TRUE(Preference::GetSoundMute());
    EXPECT_FLOAT_EQ(SoundMgr::SoundVol(), 0);
    EXPECT_EQ(SoundSprite(), "icon_sound_off");
}

// Only a score above the best is a record: it counts lblBest up and is
// stored at once. A fresh install's best reads 1.
TEST_F(PuzzleTableTest, OnlyExceedingTheBestRaisesIt) {
    // The fresh install row has to stay first: it stores no best of its own, and the later rows
    // leave one behind.
    const struct {
        const char* name;
        int best;  // -1: nothing stored
        int points;
        int storedAfter;
    } cases[] = {{"fresh install", -1, 2, 2}, {"equal", 10, 10, 10}, {"one more", 10, 11, 11}};
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.best >= 0) StoragePuzzle::SetScoreBest(c.best);
        table->OnCreate(act);
        table->ResetPlay(true);
        int before = table->preBest();
        table->UpdateScore(c.points, false);
        EXPECT_EQ(StoragePuzzle::GetScoreBest(), c.storedAfter);
        // preBest keeps the value from before the score even after a record: in "one more" it
        // stays 10 while storage already holds 11.
        EXPECT_EQ(table->preBest(), before);
        Step(0.2);
        // After 0.2 a record's label is still short of the new best, and after 0.5 it has arrived.
        // A fresh install counts from 1 to 2, while "equal" shows 10 throughout.
        bool counting = c.storedAfter > before;
        EXPECT_EQ(table->lblBest->GetText() != std::to_string(c.storedAfter), counting);
        Step(0.3);
        EXPECT_EQ(table->lblScore->GetText(), std::to_string(c.points));
        EXPECT_EQ(table->lblBest->GetText(), std::to_string(c.storedAfter));
    }
}

TEST_F(PuzzleTableTest, AClearShowsItsBonusPraiseAndVoice) {
    // The bonuses fit 5 * n * (n - 1) for n lines: 10, 30 and 60. The praise image and voice share
    // the index n - 2, so a single line has neither.
    const struct {
        int count;
        const char* bonus;  // none: no bonus number
        int praise;         // -1: no praise image, no voice
    } cases[] = {{1, nullptr, -1}, {2, "10", 0}, {3, "30", 1}, {4, "60", 2}};
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Without this, voices played for earlier rows would still be counted by Played.
        backend.Mixer().ClearHistory();
        table->PlayScoreTipAnim(c.count);
        Step(0.35);
        // Comparing two booleans checks both directions: the number must be visible with a bonus
        // and must not be without one.
        EXPECT_EQ(Alpha(table->scoreTipScore) > 0.9f, c.bonus != nullptr);
        if (c.bonus) {
            EXPECT_EQ(table->scoreTipScore->GetText(), c.bonus);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Alpha(table->scoreTipText[size_t(i)]) > 0.9f, i == c.praise);
            EXPECT_EQ(Played("voice_" + std::to_string(i)), i == c.praise ? 1 : 0);
        }
        Step(1);
        EXPECT_FLOAT_EQ(Alpha(table->scoreTipScore), 0);
        if (c.praise >= 0) {
            EXPECT_FLOAT_EQ(Alpha(table->scoreTipText[size_t(c.praise)]), 0);
        }
    }
}

TEST_F(PuzzleTableTest, AMovesPointsFlyUpFromTheDrop) {
    Boot();
    DealTray({CubeType::TYPE_10});
    DropOn(TrayPiece(0), 4, 4);
    EXPECT_EQ(table->scoreFly->GetText(), " +4");
    // The start height is read before any time passes. After 0.3 the text must be over 100 higher
    // and still opaque, and only later faded out.
    float y0 = table->scoreFly->GetNode()->LocalPosition().y;
    Step(0.3);
    EXPECT_FLOAT_EQ(Alpha(table->scoreFly), 1);
    EXPECT_GT(table->scoreFly->GetNode()->LocalPosition().y, y0 + 100);
    Step(1);
    EXPECT_FLOAT_EQ(Alpha(table->scoreFly), 0);
    EXPECT_EQ(table->lblScore->GetText(), "4");
}

TEST_F(PuzzleTableTest, TheShakeReturnsTheBoardToItsRest) {
    Boot();
    pf::Vec3 rest = frame->LocalPosition();
    // The shake lasts 0.25, so the look after 0.1 falls inside it and the one after 0.3 past its
    // end. The comparison with the rest position is exact, because a leftover offset would shift
    // the board for good.
    table->ShakeEffect(0.25f);
    Step(0.1);
    EXPECT_NE(frame->LocalPosition(), rest);
    Step(0.2);
    EXPECT_EQ(frame->LocalPosition(), rest);
    Step(0.1);  // the endless lap is gone too
    EXPECT_EQ(frame->LocalPosition(), rest);
}

// Stored at once, so a kill during the flight loses nothing; the button
// shows the new count when the icon has landed.
TEST_F(PuzzleTableTest, AWonPropIsStoredAtOnceAndShownWhenItsIconLands) {
    Boot();
    int hammers = StoragePuzzle::GetHammer();
    int refreshes = StoragePuzzle::GetRefresh();
    table->AnimPropAdd(3, 5);  // no such prop
    table->AnimPropAdd(PuzzleTable::PROP_HAMMER, 2);
    EXPECT_TRUE(table->icoMoveHammer->ActiveSelf());
    EXPECT_FALSE(table->icoMoveRefresh->ActiveSelf());
    // After 0.7 storage already holds the two hammers while the button shows the old count. After
    // 0.9 the icon is hidden and "shake" has played once. After 1.3 the button has caught up and
    // storage is unchanged, so the landing must not add the prize again.
    Step(0.7);
    EXPECT_EQ(StoragePuzzle::GetHammer(), hammers + 2);
    EXPECT_EQ(table->btnHammer->number(), hammers);
    Step(0.2);
    EXPECT_FALSE(table->icoMoveHammer->ActiveSelf());
    EXPECT_EQ(Played("shake"), 1);
    Step(0.4);
    EXPECT_EQ(StoragePuzzle::GetHammer(), hammers + 2);
    EXPECT_EQ(table->btnHammer->number(), hammers + 2);
    EXPECT_EQ(StoragePuzzle::GetRefresh(), refreshes);
}

// From 30 points on, a restart reports the game and asks for an
// interstitial first; a quick second tap starts no second game.
TEST_F(PuzzleTableTest, RestartStartsOneNewGame) {
    // 29 and 30 sit on either side of the limit. The two extra calls are the game report and the
    // interstitial request.
    const struct {
        int score;
        int extraCalls;
    } cases[] = {{29, 0}, {30, 2}};
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        table->UpdateScore(c.score, true);
        Step(1);
        // Drops the calls recorded so far, so that only those caused by the two taps are counted.
        Calls();
        table->OnBtnReset();
        Frame();
        table->OnBtnReset();
        auto calls = Calls();
        // The one call beyond the extras is the AdNativeHide of the new game, so a second game
        // would raise the count. It is an ASSERT because the lines below index into the list.
        ASSERT_EQ(int(calls.size()), c.extraCalls + 1);
        if (c.extraCalls > 0) {
            EXPECT_EQ(calls[0].method, "AppAnaly");
            EXPECT_EQ(calls[0].args, (std::vector<std::optional<std::string>>{"GameOver", {}}));
            EXPECT_EQ(calls[1].method, "AdInterstitialShow");
            EXPECT_EQ(calls[1].args, (std::vector<std::optional<std::string>>{"RePlay"}));
        }
        EXPECT_EQ(calls.back().method, "AdNativeHide");
        EXPECT_EQ(table->scoreCurr(), 0);
        EXPECT_EQ(TrayCount(), 3);
    }
}

TEST_F(PuzzleTableTest, GameButtonsDoNothingInTheTutorialOrAfterTheEnd) {
    // Takes a snapshot of the board and the last tray piece, presses everything, and expects no
    // change. The piece is compared by pointer, so a fresh deal is noticed even if it brings the
    // same shape.
    auto tapAll = [this](int points) {
        std::vector<std::string> rows = Rows();
        CubeBinder* piece = TrayPiece(TrayCount() - 1);
        Calls();
        table->OnBtnReset();
        table->OnBtnPause();
        table->OnBtnWheel();
        table->OnBtnQuest();
        table->ShowBlockAddScoreTip(points);
        Step(0.5);
        EXPECT_TRUE(Calls().empty());
        EXPECT_FALSE(AnyDialogShowing());
        EXPECT_EQ(Rows(), rows);
        EXPECT_EQ(TrayPiece(TrayCount() - 1), piece);
        EXPECT_FLOAT_EQ(Alpha(table->scoreFly), 0);
    };
    Boot(true);
    ASSERT_TRUE(act->IsInHelp());
    {
        SCOPED_TRACE("tutorial");
        tapAll(5);
    }
    act->helpLayer->GetNode()->SetActive(false);  // as if the tutorial had ended
    act->PlayGame(true);
    // The board is filled after PlayGame has started the new game, and the tray then gets a piece
    // that finds no room. The ASSERT below confirms that the game really is over.
    FillRect(0, 0, 8, 8);
    DealTray({CubeType::TYPE_11});
    ASSERT_TRUE(act->checkIsGameOver());
    {
        SCOPED_TRACE("game over");
        tapAll(0);
    }
}

// Here the taps go through the scene's nodes by name, so the wiring of the buttons is tested as
// well as the handlers.
TEST_F(PuzzleTableTest, TheTopBarButtonsReachTheirHandlers) {
    Boot();
    Step(0.5);  // the bar has slid in
    Tap("btnSound");
    EXPECT_TRUE(Preference::GetSoundMute());
    Tap("OnBtnPause");
    EXPECT_TRUE(Showing<VantorPauseDlg>());
    DismissDialogs();
    // A score above 0 makes the later check for 0 meaningful, and 7 stays below the 30 points that
    // would bring an interstitial.
    table->UpdateScore(7, true);
    Calls();
    Tap("OnBtnReset");
    EXPECT_EQ(Count(Calls(), "AdNativeHide", "GameStart"), 1);
    EXPECT_EQ(table->scoreCurr(), 0);
}

// The counterpart of the blocked buttons test: in a running game the same handlers must open their
// dialogs, so a handler that did nothing at all would fail here.
TEST_F(PuzzleTableTest, PauseWheelAndQuestOpenTheirDialogs) {
    Boot();
    table->OnBtnPause();
    EXPECT_TRUE(Showing<VantorPauseDlg>());
    DismissDialogs();
    table->OnBtnWheel();
    EXPECT_TRUE(Showing<WheelDlg>());
    DismissDialogs();
    table->OnBtnQuest();
    EXPECT_TRUE(Showing<QuestDlg>());
}

}  // namespace
}  // namespace gg::test
