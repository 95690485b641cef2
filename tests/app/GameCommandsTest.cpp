// The driver's game commands on the real game scene, headless, with the
// recording host: what they answer, that the drags go through the event
// system like a finger, and that bad arguments answer an error and change
// nothing.
#include "app/GameCommands.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app/BriefText.h"
#include "app/Driver.h"
#include "app/DriverCommands.h"
#include "game/scene/GameScene.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/HostChannel.h"
#include "platform/host/RecordingHost.h"
#include "platform/store/MemoryStore.h"

namespace app {
namespace {

using Json = Driver::Json;

// Sets just the asset folder; width and height stay at the backend's defaults, which the pixel
// sums below take to be 720 x 1280.
pf::HeadlessBackend::Options Screen() {
    pf::HeadlessBackend::Options o;
    o.assetDir = GEMGRID_ASSET_DIR;
    return o;
}

// Builds one real scene per test and talks to it through the driver's commands, so no test sees a
// board, tray or frame count left by another.
class GameCommandsTest : public testing::Test {
  protected:
    // The order matters. The seed, the host and the stored help index are set before Build, so
    // whatever the scene draws at random, sends to the host or reads from the store while it is
    // built is already fixed. The manifest fills rt.sprites, which Build takes. The closing frame
    // lets the new scene run once before the first command.
    GameCommandsTest() : backend(rt, Screen()), driver(backend) {
        pf::Random::Seed(77);
        pf::HostChannel::SetCurrent(host);
        // Past the tutorial.
        rt.Store().SetInt("PuzzleHelpIndex", 3);
        pf::SpriteManifest::Load(std::string(GEMGRID_ASSET_DIR) + "/sprites", rt.sprites);
        gg::GameScene::Build(rt, rt.sprites);
        DriverCommands::AddTo(driver);
        GameCommands::AddTo(driver);
        backend.Frame();
    }
    // Runs before the members are destroyed, so the channel lets go of this fixture's host before
    // the next test sets its own.
    ~GameCommandsTest() override { pf::HostChannel::SetCurrent(nullptr); }
    // Sends the command as text, so each one also passes through the driver's parsing of its
    // input.
    Json Run(const Json& command) { return driver.Execute(command.dump()); }
    Json State() { return Run({{"op", "state"}}); }

    // Declaration order is construction order: the backend takes rt and the driver takes the
    // backend, so rt must stay above both. They are destroyed the other way round.
    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    pf::Runtime rt;
    pf::HeadlessBackend backend;
    Driver driver;
};

TEST_F(GameCommandsTest, StateAnswersEveryFieldOfTheGame) {
    Json state = State();
    for (const char* key :
         {"ok", "board", "tray", "score", "best", "isOver", "tutorial", "helpIdx", "dialogs",
          "coins", "hammer", "refresh", "wheel", "quests", "award", "timeScale"}) {
        EXPECT_TRUE(state.contains(key)) << key;
    }
    EXPECT_EQ(state["board"].size(), 9u);
    // The board is nine strings of nine characters, and a dot is an empty cell.
    EXPECT_EQ(state["board"][0], ".........");
    ASSERT_EQ(state["tray"].size(), 3u);
    for (int slot = 0; slot < 3; ++slot) {
        const Json& piece = state["tray"][size_t(slot)];
        // With a full tray the index and the slot number agree. Once a piece is gone they need
        // not, so later tests name a piece by its "slot" field.
        EXPECT_EQ(piece["slot"], slot);
        EXPECT_GE(piece["type"].get<int>(), 1);
        EXPECT_LE(piece["type"].get<int>(), 15);
    }
    EXPECT_EQ(state["quests"].size(), 4u);
    EXPECT_EQ(state["wheel"], 5);
}

TEST_F(GameCommandsTest, CellAnswersTopLeftWindowPixels) {
    Json first = Run({{"op", "cell"}, {"x", 0}, {"y", 0}});
    Json last = Run({{"op", "cell"}, {"x", 8}, {"y", 8}});
    ASSERT_EQ(first["ok"], true);
    // Cells 73 canvas units apart, one window pixel each at 720 x 1280; y grows downwards.
    EXPECT_EQ(last["screen"][0].get<double>() - first["screen"][0].get<double>(), 8 * 73);
    // Cells 0 and 8 are eight gaps apart, so the distance is 8 * 73 = 584 on each axis.
    EXPECT_EQ(last["screen"][1].get<double>() - first["screen"][1].get<double>(), 8 * 73);
}

TEST_F(GameCommandsTest, DragPiecePlacesThePieceWithItsAnchorOnTheCell) {
    // Read before the drag, because a placed piece leaves the tray and its colour could not be
    // looked up afterwards.
    Json piece = State()["tray"][0];
    Json answer = Run({{"op", "dragPiece"}, {"slot", 0}, {"to", {0, 0}}});
    EXPECT_EQ(answer, Json({{"ok", true}, {"placed", true}}));
    Json state = State();
    // A filled cell holds its colour as a digit: colour 3 is written as '3', which is '0' + 3.
    EXPECT_EQ(state["board"][0].get<std::string>()[0], '0' + piece["color"].get<int>());
    EXPECT_EQ(state["tray"].size(), 2u);
    // Onto a filled cell the piece goes back to its slot.
    EXPECT_EQ(Run({{"op", "dragPiece"}, {"slot", 1}, {"to", {0, 0}}})["placed"], false);
    // Still two pieces: a refused drop takes nothing from the tray.
    EXPECT_EQ(State()["tray"].size(), 2u);
}

// drop is dragPiece with the state fields a player needs (those brief answers): the same
// placement, and fields equal to what state answers right after.
TEST_F(GameCommandsTest, DropPlacesLikeDragPieceAndAnswersTheNextMovesFields) {
    Json piece = State()["tray"][0];
    Json answer = Run({{"op", "drop"}, {"slot", 0}, {"to", {0, 0}}});
    ASSERT_EQ(answer["ok"], true) << answer;
    EXPECT_EQ(answer["placed"], true);
    Json state = State();
    EXPECT_EQ(state["board"][0].get<std::string>()[0], '0' + piece["color"].get<int>());
    for (const char* key : {"board", "tray", "isOver", "dialogs"}) {
        EXPECT_EQ(answer[key], state[key]) << key;
    }
    // Six fields are ok, placed and the four compared above, so an extra field in the answer fails
    // here.
    EXPECT_EQ(answer.size(), 6u) << answer;
    Json brief = Run({{"op", "brief"}});
    brief.erase("ok");
    answer.erase("ok");
    answer.erase("placed");
    // Without ok and placed, a drop's answer is exactly what brief gives, so a player need not ask
    // for brief after a drop.
    EXPECT_EQ(brief, answer);

    answer = Run({{"op", "drop"}, {"slot", 1}, {"to", {0, 0}}});
    EXPECT_EQ(answer["placed"], false);
    EXPECT_EQ(answer["tray"], State()["tray"]);
    // Slot 0 was emptied by the first drop, and column 9 lies past the last column, 8. The same
    // command is sent under both names, and the two must answer alike down to the error text.
    for (const Json& bad : {Json{{"op", "drop"}, {"slot", 0}, {"to", {0, 0}}},
                            Json{{"op", "drop"}, {"slot", 1}, {"to", {9, 0}}}}) {
        Json dragAnswer = bad;
        dragAnswer["op"] = "dragPiece";
        EXPECT_EQ(Run(bad), Run(dragAnswer)) << bad;
    }
}

// brief and drop write their answers as text: the text the JSON library writes for the same
// fields of state, through drops, line clears, a full tray and a dialog.
TEST_F(GameCommandsTest, BriefTextIsTheLibrarysTextOfStatesFields) {
    // Builds the reference text from the full state on each call, so it has to be called after the
    // command whose answer it is compared with.
    auto expected = [this] {
        Json state = State();
        Json brief = {{"ok", true}};
        for (const char* key : {"board", "tray", "isOver", "dialogs"}) brief[key] = state[key];
        return brief.dump();
    };
    // The targets walk over columns 0 to 4 of rows 0, 2 and 4: drop 7 goes to (7 % 5, 2 * (7 / 5))
    // = (2, 2). Some may be refused, which is fine, since the text has to match either way.
    for (int drop = 0; drop < 12; ++drop) {
        // Answer returns the raw text, where Run would give parsed JSON and hide differences in
        // spacing, number format or key order.
        ASSERT_EQ(driver.Answer(R"({"op":"brief"})"), expected()) << drop;
        Json tray = State()["tray"];
        if (tray.empty()) break;
        std::string answer = driver.Answer(Json{
            {"op", "drop"},
            {"slot", tray[0]["slot"]},
            {"to", {drop % 5, 2 * (drop / 5)}}}.dump());
        // Taken from the answer itself, as state has no such field; this comparison checks how it
        // is written and where it stands, not its value.
        Json placed = Json::parse(answer)["placed"];
        Json withPlaced = Json::parse(expected());
        withPlaced.erase("ok");
        std::string fields = withPlaced.dump();
        // substr(1) cuts the opening brace, so the remaining fields continue the object after the
        // comma.
        EXPECT_EQ(answer, R"({"ok":true,"placed":)" + placed.dump() + "," + fields.substr(1))
            << drop;
    }
    Run({{"op", "tap"}, {"name", "OnBtnPause"}});
    // Gives the pause dialog time to be listed; the assertion below makes sure the last comparison
    // really has a dialog name in it.
    Run({{"op", "step"}, {"seconds", 1}});
    ASSERT_FALSE(State()["dialogs"].empty());
    EXPECT_EQ(driver.Answer(R"({"op":"brief"})"), expected());
}

TEST(BriefTextTest, NumbersAndTextsAreWrittenAsTheLibraryWritesThem) {
    // The edge cases are the sign of -0.0, a value too large for any integer type, fractions, and
    // NaN, which the library writes as null. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so it is stored as 9007199254740992.
    for (double value : {0.0, -0.0, 360.0, -5.0, 1e300, 0.5, -2.25, 9007199254740993.0,
                         std::numeric_limits<double>::quiet_NaN()}) {
        std::string out;
        BriefText::AppendWholeDouble(out, value);
        EXPECT_EQ(out, Json(value).dump()) << value;
    }
    // Quotes, backslashes and control characters need escapes, while 0x7f and UTF-8 text pass
    // through unchanged. The explicit length 11 keeps the inner NUL and also takes in the
    // literal's closing one; without it the string would end after "nul".
    for (const std::string& text :
         std::vector<std::string>{"", "PauseDlg", "a\"b", "back\\slash", "line\nfeed", "\x7f",
                                  "宝石", std::string("nul\0inside", 11)}) {
        std::string out;
        BriefText::AppendString(out, text);
        EXPECT_EQ(out, Json(text).dump()) << text;
    }
}

// frames is steps + 4, so 12 moves take 16 frames.
struct FingerSteps {
    int steps;
    long frames;  // press, two probes, the moves, release
};

class FingerStepsTest : public GameCommandsTest, public testing::WithParamInterface<FingerSteps> {};

// "steps" sets the finger's moves after its two probes; the piece lands where it would have.
TEST_P(FingerStepsTest, TheFingerPlacesThePieceOnTheCellInAnyNumberOfMoves) {
    Json piece = State()["tray"][0];
    long frames = rt.clock.FrameCount();
    Json answer = Run({{"op", "drop"}, {"slot", 0}, {"to", {4, 4}}, {"steps", GetParam().steps}});
    // The drop runs its own frames before it answers, so the clock difference is the length of the
    // whole gesture.
    EXPECT_EQ(rt.clock.FrameCount() - frames, GetParam().frames);
    ASSERT_EQ(answer["placed"], true) << answer;
    EXPECT_EQ(answer["board"][4].get<std::string>()[4], '0' + piece["color"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Moves, FingerStepsTest,
                         testing::Values(FingerSteps{1, 5}, FingerSteps{4, 8},
                                         FingerSteps{12, 16}));

TEST_F(GameCommandsTest, DragHammerAnswersTheCellsItSmashed) {
    // (1, 1) is a corner of the block the hammer will cover around (2, 2), so at least one filled
    // cell is within reach whatever the piece's shape.
    ASSERT_EQ(Run({{"op", "dragPiece"}, {"slot", 0}, {"to", {1, 1}}})["placed"], true);
    // Counted before the hammer falls, as the upper limit for what it can smash.
    int filled = 0;
    Json board = State()["board"];
    for (const auto& row : board) {
        for (char c : row.get<std::string>()) filled += c != '.';
    }
    // The 216-unit frame reaches the centres of a 3 x 3 block around its cell.
    Json answer = Run({{"op", "dragHammer"}, {"to", {2, 2}}});
    EXPECT_EQ(answer["ok"], true);
    EXPECT_GT(answer["smashed"].get<int>(), 0);
    EXPECT_LE(answer["smashed"].get<int>(), filled);
    EXPECT_EQ(State()["hammer"], 0);
}

TEST_F(GameCommandsTest, HostDeliversMessagesAndCallsAnswersWhatLeftWithAbsentArgumentsAsNull) {
    // Throws away the calls made while the scene was built, so calls[0] below comes from the taps.
    Run({{"op", "calls"}});
    Run({{"op", "tap"}, {"name", "OnBtnPause"}});
    Run({{"op", "tap"}, {"name", "OnBtnReset"}});
    Json calls = Run({{"op", "calls"}})["calls"];
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]["method"], "AdNativeShow");
    EXPECT_EQ(Run({{"op", "calls"}})["calls"], Json::array()) << "only the new ones";

    pf::LogCapture log;
    // Text that is no JSON still answers ok, because the command did deliver it; the failure shows
    // up as one logged error.
    EXPECT_EQ(Run({{"op", "host"}, {"message", "not json"}}), Json({{"ok", true}}));
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
    // A message may also be given as an object. This one has no arguments, and the error count
    // staying at 1 shows that it was accepted without them.
    EXPECT_EQ(Run({{"op", "host"}, {"message", {{"Method", "CbAdSplashClose"}}}})["ok"], true);
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
}

TEST_F(GameCommandsTest, BadArgumentsAnswerAnErrorAndChangeNothing) {
    // The whole state is kept as text, so a change in any field shows, not only in those a command
    // is about.
    std::string before = State().dump();
    long frames = rt.clock.FrameCount();
    for (const Json& bad : {
             // The cases cover an unknown slot, cells off the board, a fraction, a missing target,
             // steps just outside 1 to 1000 and wrong types. The large numbers would turn valid if
             // cut to 32 bits before the range check: 4294967297 would become slot 1, and
             // 4294967296 would become cell 0.
             Json{{"op", "dragPiece"}, {"slot", 5}, {"to", {0, 0}}},
             Json{{"op", "dragPiece"}, {"slot", 0}, {"to", {9, 0}}},
             Json{{"op", "dragPiece"}, {"slot", 0}, {"to", {0.5, 0}}},
             Json{{"op", "dragPiece"}, {"slot", 0}},
             Json{{"op", "drop"}, {"slot", 0}, {"to", {0, 0}}, {"steps", 0}},
             Json{{"op", "dragHammer"}, {"to", {0, 0}}, {"steps", 1001}},
             Json{{"op", "dragHammer"}, {"to", {-1, 3}}},
             Json{{"op", "cell"}, {"x", 9}, {"y", 0}},
             Json{{"op", "cell"}, {"x", "a"}, {"y", 0}},
             Json{{"op", "host"}, {"message", 3}},
             Json{{"op", "dragPiece"}, {"slot", 4294967297}, {"to", {0, 0}}},
             Json{{"op", "dragPiece"}, {"slot", 0}, {"to", {1e10, 0}}},
             Json{{"op", "dragPiece"}, {"slot", 0}, {"to", {0, -1e10}}},
             Json{{"op", "dragHammer"}, {"to", {4294967296.0, 0}}},
             Json{{"op", "cell"}, {"x", 4294967296}, {"y", 0}},
             Json{{"op", "cell"}, {"x", 0}, {"y", -4294967296}},
         }) {
        Json answer = Run(bad);
        EXPECT_EQ(answer["ok"], false) << bad.dump();
        EXPECT_TRUE(answer["error"].is_string()) << bad.dump();
    }
    // No frame has run either, so the arguments are refused before the finger goes down.
    EXPECT_EQ(rt.clock.FrameCount(), frames);
    EXPECT_EQ(State().dump(), before);
}

}  // namespace
}  // namespace app
