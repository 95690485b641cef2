// A game killed by the system comes back at the next start: the same board,
// pieces and score, the same random draws from there on, an ended game at
// its dialog with no second revive; a kept game that cannot be read is
// dropped with one error line for a new game.
#include <string>
#include <vector>

#include "game/core/GameKeeper.h"
#include "game/progression/StoragePuzzle.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

// SetUp launches with the default options, so each test here begins in a running game with the
// tutorial already done.
class ResumeSceneTest : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }

    // What a restart must show again.
    static Json Seen(const Json& state) {
        // The tray is copied field by field because a snapshot piece also carries its screen
        // position, which is no part of the saved game and must not decide the comparison.
        Json tray = Json::array();
        for (const Json& p : state["tray"]) {
            tray.push_back({p["slot"], p["type"], p["color"], p["canInsert"]});
        }
        return {{"board", state["board"]}, {"tray", tray}, {"score", state["score"]}};
    }

    // The 0.3 seconds after a drop give a full award bar time to open AwardDlg, which is tapped
    // away before the next drag. A failed ASSERT leaves only this helper, and the calling test
    // runs on.
    void PlayMoves(int moves) {
        for (int i = 0; i < moves; ++i) {
            ASSERT_TRUE(PlayOneMove()) << "move " << i;
            Step(0.3);
            if (Showing("AwardDlg")) Tap("OnBtnAward");
        }
    }

    // Gives an empty string when no game is stored, so two calls can be compared without checking
    // for the key first.
    std::string Kept() { return Stored().GetString(GameKeeper::KEY_SAVED_GAME, ""); }
};

TEST_F(ResumeSceneTest, AGameComesBackAsItWasAndDrawsOnAsIfNeverKilled) {
    PlayMoves(5);
    Json before = State();
    // Launch seeds the generator again with the same constant. Had the kept game not brought its
    // own generator state, the next draws would start over from the beginning of that sequence.
    Restart();
    EXPECT_EQ(Seen(State()), Seen(before));
    EXPECT_EQ(State()["best"], before["best"]);
    PlayMoves(6);
    Json resumed = State();

    // With the store emptied, the restart finds neither a kept game nor a tutorial index, writes
    // the index back from the launch options and deals from the seed. Eleven moves in one run must
    // then end where 5 moves, a restart and 6 more did.
    Stored().DeleteAll();
    Restart();
    PlayMoves(11);
    EXPECT_EQ(Seen(State()), Seen(resumed)) << "the kept generator deals the same pieces";
}

TEST_F(ResumeSceneTest, KilledAtTheReviveOfferItComesBackThereAndAtTheResultAfterThat) {
    ReachRevive();
    Json over = State();
    // The game is already over here, so this restart has to bring back the ended state and its
    // pending offer, not just a board in play.
    Restart();
    Step(0.5);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"ReviveDlg"});
    EXPECT_TRUE(State()["isOver"].get<bool>());
    EXPECT_EQ(Seen(State()), Seen(over));

    // Skipping gives up the revive, which moves the kept game from the offer to its result. The
    // next start must therefore open GameOverDlg and not ReviveDlg.
    Tap("OnBtnSkip");
    Restart();
    Step(0.5);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"GameOverDlg"});
    EXPECT_EQ(State()["stats"]["gamesPlayed"], 1) << "an ended game counts once";
    // A second start at the same result checks that loading an ended game does not add to
    // gamesPlayed again.
    Restart();
    EXPECT_EQ(State()["stats"]["gamesPlayed"], 1);

    Step(1);
    Tap("btnPlay");
    Step(0.5);
    Json fresh = State();
    EXPECT_EQ(fresh["score"], 0);
    Restart();
    EXPECT_EQ(Seen(State()), Seen(fresh)) << "the new game replaced the kept one";
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(ResumeSceneTest, ARevivedGameNeverOffersASecondRevive) {
    ReachRevive();
    Tap("OnBtnRevive");
    // The recording host does not reply by itself, so the revive waits for this posted reward
    // answer.
    AnswerReward(true);
    Step(0.5);
    Restart();
    EXPECT_FALSE(State()["isOver"].get<bool>());
    // Playing on to a second end is what tests the rule: the used revive has to survive the
    // restart above for the result to come up instead of the offer.
    ASSERT_TRUE(PlayUntilOver());
    Restart();
    Step(0.5);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"GameOverDlg"});
    EXPECT_EQ(State()["stats"]["revivesUsed"], 1);
}

TEST_F(ResumeSceneTest, TheTutorialComesFirstAndIsNeverKept) {
    PlayMoves(2);
    std::string kept = Kept();
    // Launch writes the tutorial index only when the key is missing, so this 1 survives the
    // restart and opens the tutorial at that step.
    Stored().SetInt(StoragePuzzle::KEY_HELP_INDEX, 1);
    Restart();
    Json state = State();
    EXPECT_TRUE(state["tutorial"].get<bool>());
    EXPECT_EQ(state["helpIdx"], 1);
    // DragPiece may give no answer at all, and value_or turns that into a failure too.
    ASSERT_TRUE(DragPiece(1, 2, 4).value_or(false));
    Step(0.5);
    // The whole stored text is compared, including the generator state, so even a changed draw
    // position would show.
    EXPECT_EQ(Kept(), kept) << "a tutorial drop changes no kept game";
}

// Kept games a real game could not have left behind.
struct Unreadable {
    // Becomes the end of the generated test name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    std::string text;
};

// There is no SetUp here, so each test launches the game itself. The plain TEST_F tests on this
// class have no parameter and must not call GetParam.
class UnreadableGameTest : public SceneFixture, public ::testing::WithParamInterface<Unreadable> {};

std::string Valid() {
    // A kept game of this version, as the game writes it.
    return R"({"version":1,"board":[".........",".........",".........",".........",)"
           R"(".........",".........",".........",".........","11111111."],)"
           R"("tray":[{"slot":0,"type":1,"color":2,"canInsert":true}],"score":42,)"
           R"("preBest":10,"reviveTime":0,"over":false,"drops":4,"random":"RANDOM"})";
}

// Filled and free cells alternate along rows and columns, so no two free cells touch side by side.
// The piece still claims canInsert, which only a check against the board can refute.
std::string NoRoomForFive() {
    return R"({"version":1,"board":["1.1.1.1.1",".1.1.1.1.","1.1.1.1.1",".1.1.1.1.",)"
           R"("1.1.1.1.1",".1.1.1.1.","1.1.1.1.1",".1.1.1.1.","1.1.1.1.1"],)"
           R"("tray":[{"slot":1,"type":5,"color":0,"canInsert":true}],"score":3,)"
           R"("preBest":1,"reviveTime":0,"over":false,"drops":1,"random":"RANDOM"})";
}

// Replaces the first match only and returns the text unchanged when there is none. A case whose
// search text no longer occurs in Valid() would store a readable game, and its test would fail for
// want of an error line.
std::string With(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_P(UnreadableGameTest, IsDroppedWithOneErrorLineAndANewGameStarts) {
    Launch();
    // The first launch has already stored a game, and its generator state is borrowed so that the
    // rest of the text stays readable and only the case's own change is wrong.
    std::string random = Json::parse(Stored().GetString(GameKeeper::KEY_SAVED_GAME, ""))["random"];
    Stored().SetString(GameKeeper::KEY_SAVED_GAME, With(GetParam().text, "RANDOM", random));
    // TearDown compares the error count with this number, and the default of 0 would fail the
    // test.
    expectedErrors = 1;
    Restart();
    ASSERT_EQ(log.Count(pf::LogLevel::Error), 1);
    EXPECT_NE(log.Lines().back().text.find("cannot be resumed"), std::string::npos);
    Json state = State();
    EXPECT_EQ(state["score"], 0);
    // Row 8 is the one Valid() fills with eight cells, so an empty row shows that nothing of the
    // dropped game leaked into the new one.
    EXPECT_EQ(state["board"][8], ".........");
    EXPECT_EQ(state["tray"].size(), 3u);
    EXPECT_FALSE(state["isOver"].get<bool>());
    // The capture runs on across launches, so a count still at 1 means this start logged no
    // further error.
    Restart();
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1) << "the new game replaced the unreadable one";
}

// Most cases change one thing in Valid(). ShortRow leaves 8 cells of 9, FullLine fills all 9, and
// TwoPiecesInOneSlot puts a second piece for slot 0 before the first.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableGameTest,
    ::testing::Values(
        Unreadable{"NotJson", "{\"version\":1,\"board\":"},
        Unreadable{"OlderVersion", With(Valid(), "\"version\":1", "\"version\":0")},
        Unreadable{"NoScore", With(Valid(), "\"score\":42,", "")},
        Unreadable{"NegativeScore", With(Valid(), "\"score\":42", "\"score\":-5")},
        Unreadable{"StrangeCell", With(Valid(), "11111111.", "1111x111.")},
        Unreadable{"ShortRow", With(Valid(), "11111111.", "1111111.")},
        Unreadable{"FullLine", With(Valid(), "11111111.", "111111111")},
        Unreadable{"NoSuchShape", With(Valid(), "\"type\":1,", "\"type\":16,")},
        Unreadable{"NoSuchColour", With(Valid(), "\"color\":2", "\"color\":6")},
        Unreadable{"TwoPiecesInOneSlot",
                   With(Valid(), "\"tray\":[",
                        R"("tray":[{"slot":0,"type":2,"color":1,"canInsert":true},)")},
        Unreadable{"PlayingWithNothingToPlace",
                   With(Valid(), "\"canInsert\":true", "\"canInsert\":false")},
        Unreadable{"SecondReviveCount", With(Valid(), "\"reviveTime\":0", "\"reviveTime\":2")},
        Unreadable{"BrokenGenerator", With(Valid(), "RANDOM", "12 34")},
        // Said to fit, but no row of the board has five free cells in a row.
        Unreadable{"PieceDoesNotFitItsBoard", NoRoomForFive()}),
    [](const auto& info) { return std::string(info.param.name); });

// Guards the cases above: if Valid() itself were refused, they would pass without testing their
// own change.
TEST_F(UnreadableGameTest, TheTextTheCasesSpoilResumes) {
    Launch();
    std::string random = Json::parse(Stored().GetString(GameKeeper::KEY_SAVED_GAME, ""))["random"];
    Stored().SetString(GameKeeper::KEY_SAVED_GAME, With(Valid(), "RANDOM", random));
    Restart();
    Json state = State();
    EXPECT_EQ(state["score"], 42);
    EXPECT_EQ(state["board"][8], "11111111.");
    // The single piece comes back alone; a resumed tray is not filled up to three.
    ASSERT_EQ(state["tray"].size(), 1u);
    EXPECT_EQ(state["tray"][0]["color"], 2);
}

TEST_F(UnreadableGameTest, AKeptGameOfAnotherTypeIsDroppedToo) {
    Launch();
    // The key normally holds text, so an integer under it has to be handled before there is
    // anything to parse.
    Stored().SetInt(GameKeeper::KEY_SAVED_GAME, 7);
    expectedErrors = 1;
    Restart();
    EXPECT_EQ(State()["score"], 0);
    EXPECT_TRUE(Stored().HasKey(GameKeeper::KEY_SAVED_GAME));
}

}  // namespace
}  // namespace gg::test
