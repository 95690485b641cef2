/*
 * Sends JSON command lines to a driver over a small headless scene and checks the answers, the
 * scene and the frame clock. Most tests use the fixture's Run(), which passes one line to
 * Driver::Execute() and returns its answer. Two feed whole streams to Driver::Run() to check how
 * lines are split and when the store is committed. The fixture is built anew for each test, so the
 * counts of clicks, drags and key presses start at zero.
 */
#include "app/Driver.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/DriverCommands.h"
#include "app/DriverError.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/scene/Camera.h"
#include "platform/store/MemoryStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

using Json = Driver::Json;

// Counts the drag events that reach the node.
class Dragger : public pf::Component, public pf::IDragHandler {
  public:
    void OnDrag(pf::PointerEventData&) override { ++drags; }
    int drags = 0;
};

// Counts the frames in which Escape went down, so a key held over several frames still adds one.
class BackWatcher : public pf::Component {
  public:
    void Update() override {
        backs += pf::Runtime::Current()->input.GetKeyDown(pf::Key::Escape) ? 1 : 0;
    }
    int backs = 0;
};

// A small scene on a 720 x 1280 headless screen: canvas units are window
// pixels, with y flipped (canvas y 1000 is window y 280).
class DriverTest : public testing::Test {
  protected:
    DriverTest() : backend(rt, {}), driver(backend) {
        rt.SetStore(std::make_unique<pf::MemoryStore>());
        rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
        pf::Node* canvas = rt.scene.CreateNode("Canvas");
        canvas->AddComponent<pf::Canvas>();
        canvas->AddComponent<pf::CanvasScaler>();
        button = Place(*canvas, "OnBtnPlay", {360, 1000}, {200, 100})->AddComponent<pf::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // Centred at (100, 50) in a 200 x 100 parent, the label covers the button exactly, and
        // both have their centre at window (360, 280).
        auto* label = Place(*button->GetNode(), "scoreLabel", {100, 50}, {200, 100})
                          ->AddComponent<pf::Text>();
        label->SetText("<color=#FF0000>12</color>");
        // Covers window x 160 to 560 and y 780 to 1180, well clear of the button.
        dragger = Place(*canvas, "dragArea", {360, 300}, {400, 400})->AddComponent<Dragger>();
        Place(*canvas, "hidden", {100, 100}, {50, 50})->SetActive(false);
        watcher = rt.scene.CreateNode("watcher")->AddComponent<BackWatcher>();
        DriverCommands::AddTo(driver);
    }
    // Both anchors sit at the parent's lower-left corner, so the position is measured from there
    // and the size delta is the full size.
    static pf::Node* Place(pf::Node& parent, const char* name, pf::Vec2 center, pf::Vec2 size) {
        pf::Node* node = parent.CreateChild(name);
        pf::RectTransform& rect = node->MakeRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        node->AddComponent<pf::Image>();
        return node;
    }
    Json Run(const std::string& line) { return driver.Execute(line); }

    // Declaration order matters: the backend is built on the runtime and the driver on the
    // backend, and destruction runs in reverse.
    pf::Runtime rt;
    pf::HeadlessBackend backend;
    Driver driver;
    pf::Button* button = nullptr;
    Dragger* dragger = nullptr;
    BackWatcher* watcher = nullptr;
    int clicks = 0;
};

TEST_F(DriverTest, PointerCommandsReachTheSceneAtTopLeftWindowPixels) {
    EXPECT_EQ(Run(R"({"op":"press","at":[360,280]})"), Json({{"ok", true}}));
    EXPECT_EQ(Run(R"({"op":"release","at":[360,280]})"), Json({{"ok", true}}));
    EXPECT_EQ(clicks, 1);
    // Counted from the bottom this would be the button's centre; counted from the top it is canvas
    // y 280, inside the drag area.
    Run(R"({"op":"tap","at":[360,1000]})");  // bottom-left reading: misses
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Run(R"({"op":"tap","name":"OnBtnPlay"})"), Json({{"ok", true}}));
    EXPECT_EQ(clicks, 2);
}

TEST_F(DriverTest, DragPressesMovesAndReleasesOneFrameEach) {
    long frames = rt.clock.FrameCount();
    EXPECT_TRUE(Run(R"({"op":"drag","from":[300,980],"to":[420,900],"steps":5})")["ok"]);
    // One frame for the press, five for the moves and one for the release make 7.
    EXPECT_EQ(rt.clock.FrameCount() - frames, 7);
    // The bound leaves room for one of the five moves not to arrive as a drag.
    EXPECT_GE(dragger->drags, 4);
}

TEST_F(DriverTest, StepAdvancesRealTimeInFramesOf1Over45) {
    long frames = rt.clock.FrameCount();
    EXPECT_EQ(Run(R"({"op":"step","seconds":1})"), Json({{"ok", true}, {"time", 1.0}}));
    EXPECT_EQ(rt.clock.FrameCount() - frames, 45);
    // Half a second is 22.5 frames of 1/45 s, so the time must follow the seconds asked for and
    // not a whole number of frames.
    EXPECT_NEAR(Run(R"({"op":"step","seconds":0.5})")["time"].get<double>(), 1.5, 1e-9);
}

TEST_F(DriverTest, FindDescribesNodesByNameOrPath) {
    Json label = Run(R"({"op":"find","path":"Canvas/OnBtnPlay/scoreLabel"})");
    // The label was set with a colour tag; the answer carries the text without markup.
    EXPECT_EQ(label["text"], "12");
    EXPECT_EQ(label["screen"], Json::array({360.0, 280.0}));
    // Null means the node has no such state, which differs from the false a disabled button gives
    // below.
    EXPECT_EQ(label["interactable"], nullptr);

    button->SetInteractable(false);
    Json found = Run(R"({"op":"find","name":"OnBtnPlay"})");
    EXPECT_EQ(found["ok"], true);
    EXPECT_EQ(found["active"], true);
    EXPECT_EQ(found["visible"], true);
    EXPECT_EQ(found["size"], Json::array({200.0, 100.0}));
    EXPECT_EQ(found["sprite"], nullptr);
    EXPECT_EQ(found["interactable"], false);
    EXPECT_EQ(Run(R"({"op":"find","name":"hidden"})")["active"], false);
}

TEST_F(DriverTest, HitNamesTheTopmostTargetAndCountSeesInactiveNodes) {
    // The label lies over the button and is drawn above it.
    EXPECT_EQ(Run(R"({"op":"hit","at":[360,280]})")["path"], "Canvas/OnBtnPlay/scoreLabel");
    // Window (5, 5) is canvas (5, 1275), where no node lies; a miss is a null path, not an error.
    EXPECT_EQ(Run(R"({"op":"hit","at":[5,5]})")["path"], nullptr);
    // Child 1 of the root is the canvas, created after the camera. The new node shares its name
    // with the inactive one, hence two found and one active.
    rt.scene.Root().GetChild(1)->CreateChild("hidden")->SetActive(true);
    Json count = Run(R"({"op":"count","name":"hidden"})");
    EXPECT_EQ(count["count"], 2);
    EXPECT_EQ(count["active"], 1);
    EXPECT_EQ(Run(R"({"op":"hit"})")["ok"], false);
}

TEST_F(DriverTest, StoreAnswersEachTypeAndNullWhenMissing) {
    rt.Store().SetInt("PuzzleScoreBest", 120);
    rt.Store().SetFloat("SoundVol", 0.5f);
    rt.Store().SetString("KeyDate", "2024-01-02");
    EXPECT_EQ(Run(R"({"op":"store","key":"PuzzleScoreBest"})")["value"], 120);
    // 0.5 has an exact float form, so comparing for equality is sound.
    EXPECT_EQ(Run(R"({"op":"store","key":"SoundVol"})")["value"], 0.5);
    EXPECT_EQ(Run(R"({"op":"store","key":"KeyDate"})")["value"], "2024-01-02");
    // A missing key is a valid question: the answer is ok with a null value.
    EXPECT_EQ(Run(R"({"op":"store","key":"KeyCoin"})"), Json({{"ok", true}, {"value", nullptr}}));
}

TEST_F(DriverTest, BackKeyReachesTheGameInOneFrame) {
    EXPECT_TRUE(Run(R"({"op":"key","key":"back"})")["ok"]);
    EXPECT_EQ(watcher->backs, 1);
}

TEST_F(DriverTest, BadLinesAnswerAnErrorAndChangeNothing) {
    const char* lines[] = {
        "nonsense",
        "[1, 2]",
        R"({"at":[1,2]})",
        R"({"op":42})",
        R"({"op":"fly"})",
        R"({"op":"press"})",
        R"({"op":"press","at":[1]})",
        R"({"op":"press","at":["a","b"]})",
        R"({"op":"step","seconds":-1})",
        R"({"op":"step","seconds":"1"})",
        R"({"op":"drag","from":[0,0],"to":[1,1],"steps":0})",
        R"({"op":"tap","name":"nobody"})",
        R"({"op":"find","path":"Canvas/nobody"})",
        R"({"op":"key","key":"home"})",
        R"({"op":"store"})",
        R"({"op":"screenshot"})",
        R"({"op":"tap","path":""})",
        R"({"op":"tap","name":""})",
        R"({"op":"tap","path":"Canvas/OnBtnPlay\u0000/scoreLabel"})",
        R"({"op":"find","name":"OnBtnPlay\u0000"})",
        R"({"op":"screenshot","path":"shot.png\u0000.txt"})",
        R"({"op":"drag","from":[0,0],"to":[1,1],"steps":4294967297})",
        R"({"op":"drag","from":[0,0],"to":[1,1],"steps":-4294967295})",
        R"({"op":"drag","from":[0,0],"to":[1,1],"steps":18446744073709551615})",
        R"({"op":"press","at":[1e300,0]})",
        R"({"op":"press","at":[0,-1e39]})",
    };
    for (const char* line : lines) {
        long frames = rt.clock.FrameCount();
        Json answer = Run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty())
            << line;
        // A refused line must not even run a frame, so arguments have to be checked before
        // anything moves.
        EXPECT_EQ(rt.clock.FrameCount(), frames) << line;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, LinesNestedDeeperThanAHostMessageMayBeAreRefusedWithoutRecursing) {
    // Deep enough that a parser calling itself once per level could exhaust the stack.
    const int deep = 70000;
    std::string line =
        R"({"op":"host","message":)" + std::string(deep, '[') + std::string(deep, ']') + "}";
    Json answer = Run(line);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_NE(answer["error"].get<std::string>().find("nested deeper"), std::string::npos);
    // As deep as a host message may nest still parses (the op is unknown here).
    line = R"({"op":"none","message":)" + std::string(Driver::kMaxDepth - 1, '[') +
           std::string(Driver::kMaxDepth - 1, ']') + "}";
    // The enclosing object is a level too, so kMaxDepth - 1 arrays reach the limit exactly.
    // Getting as far as the unknown op proves that the line was parsed.
    EXPECT_EQ(Run(line)["error"], "unknown op 'none'");
}

TEST_F(DriverTest, ErrorAnswersQuoteAtMostTheFirst200CharactersOfTheInput) {
    // The two-byte character starts at byte 199, so a cut after 200 bytes would split it and leave
    // invalid UTF-8. The answer must drop it whole and keep 199 letters.
    const std::string name = std::string(199, 'n') + "\xC3\xA9" + std::string(5000, 'x');
    std::string error = Run(Json{{"op", "find"}, {"name", name}}.dump())["error"];
    EXPECT_EQ(error, "no node named '" + std::string(199, 'n') + "...'");
    error = Run(Json{{"op", std::string(300, 'o')}}.dump())["error"];
    // With one-byte letters the cut falls at exactly 200.
    EXPECT_EQ(error, "unknown op '" + std::string(200, 'o') + "...'");
}

TEST_F(DriverTest, GameCommandsJoinThroughTheExtensionHook) {
    // The handler returns just its own fields; the driver adds "ok" to them.
    driver.AddCommand("state", [](const Json&) { return Json({{"score", 5}}); });
    driver.AddCommand("cell", [](const Json& c) -> Json {
        int x = Driver::Integer(c, "x");
        // A DriverError thrown by a handler becomes an answer with ok false and this message, as x
        // = 9 shows below.
        if (x < 0 || x > 8) throw DriverError("x must be within 0 to 8");
        return {{"screen", {x * 10, 0}}};
    });
    EXPECT_EQ(Run(R"({"op":"state"})"), Json({{"ok", true}, {"score", 5}}));
    EXPECT_EQ(Run(R"({"op":"cell","x":2,"y":0})")["screen"], Json::array({20, 0}));
    EXPECT_EQ(Run(R"({"op":"cell","x":9,"y":0})"),
              Json({{"ok", false}, {"error", "x must be within 0 to 8"}}));
}

TEST_F(DriverTest, RunAnswersEveryCommandLineOnItsOwnLine) {
    // Of the four input lines, the empty one and the one of spaces get no answer, so two answers
    // come out.
    std::istringstream in("{\"op\":\"step\",\"seconds\":0}\n\n   \n{\"op\":\"nope\"}\n");
    std::ostringstream out;
    driver.Run(in, out);
    std::istringstream answers(out.str());
    std::string first, second, rest;
    std::getline(answers, first);
    std::getline(answers, second);
    // Reading a third line must fail, which shows that nothing follows the second answer.
    EXPECT_FALSE(std::getline(answers, rest));
    EXPECT_EQ(Json::parse(first)["ok"], true);
    EXPECT_EQ(Json::parse(second)["ok"], false);
}

// Counts commits, and puts not yet committed.
class CountingStore : public pf::MemoryStore {
  public:
    // Counts SetInt() alone; puts of other types would go unnoticed, so the test below uses
    // integers.
    void SetInt(std::string_view key, int value) override {
        MemoryStore::SetInt(key, value);
        ++uncommitted;
    }
    void Save() override {
        ++commits;
        uncommitted = 0;
    }
    int commits = 0;
    int uncommitted = 0;
};

// Notes, whenever answers are written, how many puts were still not committed.
class WatchingOutput : public std::stringbuf {
  public:
    // Keeps a reference, so the store must outlive this buffer.
    explicit WatchingOutput(const CountingStore& store) : store_(store) {}
    std::vector<int> uncommittedAtWrite;

  protected:
    // Blocks of text pass through here and are noted; single characters sent with put() would
    // bypass it.
    std::streamsize xsputn(const char* text, std::streamsize n) override {
        uncommittedAtWrite.push_back(store_.uncommitted);
        return std::stringbuf::xsputn(text, n);
    }

  private:
    const CountingStore& store_;
};

TEST_F(DriverTest, LinesThatArriveTogetherShareOneCommitMadeBeforeTheirAnswers) {
    auto owned = std::make_unique<CountingStore>();
    // Taken before ownership moves to the runtime, and valid for as long as the runtime keeps this
    // store.
    CountingStore& store = *owned;
    rt.SetStore(std::move(owned));
    driver.AddCommand("put", [this](const Json&) -> Json {
        rt.Store().SetInt("KeyCoin", rt.Store().GetInt("KeyCoin", 0) + 1);
        return nullptr;
    });
    // A string stream has all three lines ready at once, which is what makes them arrive together.
    std::istringstream in("{\"op\":\"put\"}\n{\"op\":\"step\",\"seconds\":1}\n{\"op\":\"put\"}\n");
    WatchingOutput watched(store);
    std::ostream out(&watched);
    driver.Run(in, out);

    EXPECT_EQ(store.commits, 1);  // not one for each of the step's 45 frames
    ASSERT_FALSE(watched.uncommittedAtWrite.empty());
    // Zero at each write means that no answer went out ahead of the commit covering its put.
    for (int uncommitted : watched.uncommittedAtWrite) EXPECT_EQ(uncommitted, 0);
    std::string answers = watched.str();
    EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 3);
    // The second put read what the first had stored, though nothing was committed in between.
    EXPECT_EQ(store.GetInt("KeyCoin", 0), 2);

    // Outside the driver's loop every frame commits again.
    rt.Store().SetInt("KeyCoin", 3);
    backend.Frame();
    EXPECT_EQ(store.commits, 2);
}

TEST_F(DriverTest, ScreenshotWritesAPng) {
    // Named by the process: test runs of other builds share the folder.
    std::filesystem::path file = std::filesystem::path(testing::TempDir()) /
                                 ("driver-shot-" + std::to_string(getpid()) + ".png");
    // Removes any old file first, so the size check below can pass only on a file written by this
    // run.
    std::filesystem::remove(file);
    EXPECT_EQ(Run(R"({"op":"screenshot","path":")" + file.string() + "\"}"), Json({{"ok", true}}));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_EQ(Run(R"({"op":"screenshot","path":"/nonexistent/dir/x.png"})")["ok"], false);
}

}  // namespace
}  // namespace app
