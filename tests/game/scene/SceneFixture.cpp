/*
 * Builds, drives and tears down the whole game for a scene test. Launch wires the host channel,
 * runtime, store, backend, sprites and scene in that order, and Shutdown takes them apart before
 * the next launch or at the end. Only the memory store and the log capture live through a restart,
 * which is how a test sees what a second start finds. Input is queued on the runtime and followed
 * by a frame, so its effect can be read from the snapshot straight after the call. The playing
 * helpers sit on top of this and choose moves in a fixed order, so equal seeds give equal games.
 */
#include "tests/game/scene/SceneFixture.h"
#include "tests/game/GameStatics.h"

#include "app/GameSnapshot.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeTypeData.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/progression/StoragePuzzle.h"
#include "game/scene/GameScene.h"
#include "hostsim/HostSimOverlay.h"
#include "hostsim/HostSimulator.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/core/Random.h"
#include "platform/host/HostChannel.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGeometry.h"

namespace gg::test {
namespace {

// Every launch seeds with this value, so a new game deals the same pieces each time and tests can
// compare runs.
constexpr std::uint64_t kSeed = 20240611;

// The stored values outlive a runtime, as the app's file does between starts.
class SharedStore : public pf::KeyValueStore {
  public:
    // Shares ownership with the fixture: the runtime destroys this wrapper when it goes, while the
    // values behind it stay for the next launch.
    explicit SharedStore(std::shared_ptr<pf::MemoryStore> store) : store_(std::move(store)) {}
    bool HasKey(std::string_view key) const override { return store_->HasKey(key); }
    int GetInt(std::string_view key, int def) const override { return store_->GetInt(key, def); }
    float GetFloat(std::string_view key, float def) const override {
        return store_->GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return store_->GetString(key, def);
    }
    void SetInt(std::string_view key, int value) override { store_->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { store_->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override {
        store_->SetString(key, value);
    }
    void DeleteKey(std::string_view key) override { store_->DeleteKey(key); }
    void DeleteAll() override { store_->DeleteAll(); }
    // Nothing to flush, as each setter has already written through to the shared store.
    void Save() override {}

  private:
    std::shared_ptr<pf::MemoryStore> store_;
};

// Only the size varies between launches; the assets come from the directory set at build time.
pf::HeadlessBackend::Options Screen(int width, int height) {
    pf::HeadlessBackend::Options o;
    o.assetDir = GEMGRID_ASSET_DIR;
    o.width = width;
    o.height = height;
    return o;
}

}  // namespace

// The game's information lines stay in the capture, off the test output.
SceneFixture::SceneFixture() {
    pf::Log::SetStderr(false);
}

// Stderr logging is a process-wide switch, so it is turned back on for whatever test runs next.
SceneFixture::~SceneFixture() {
    Shutdown();
    pf::Log::SetStderr(true);
}

// A count of -1 skips the check. On a mismatch each error line is reported as its own failure, so
// the test output shows the text and not just the number.
void SceneFixture::TearDown() {
    if (expectedErrors < 0 || log.Count(pf::LogLevel::Error) == expectedErrors) return;
    ADD_FAILURE() << log.Count(pf::LogLevel::Error) << " error lines, " << expectedErrors
                  << " expected";
    for (const auto& line : log.Lines()) {
        if (line.level == pf::LogLevel::Error) ADD_FAILURE() << "error line: " << line.text;
    }
}

// Goes against the order of construction: the finger's callbacks use the backend and runtime, and
// the backend refers to the runtime. The channel lets go of the host before the simulator is
// released, and the game's statics are reset once the scene is gone. It also runs before the first
// launch, when the pointers are still null.
void SceneFixture::Shutdown() {
    finger_.reset();
    backend_.reset();
    rt_.reset();
    pf::HostChannel::SetCurrent(nullptr);
    simulator_.reset();
    ResetGameStatics();
}

void SceneFixture::Launch(const LaunchOptions& options) {
    Shutdown();
    // On a restart `options` is a reference to options_ itself, so this assigns it to itself and
    // Shutdown must leave options_ alone.
    options_ = options;
    // Must come before the scene is built, since a new game draws its first pieces from this
    // generator.
    pf::Random::Seed(kSeed);
    // Made even when the simulator takes the channel, so Calls and Send always have an object to
    // work on.
    host_ = std::make_shared<pf::RecordingHost>();
    simulator_.reset();
    if (options.simulator) {
        hostsim::SimSettings settings;
        settings.appId = options.appId;
        simulator_ = std::make_shared<hostsim::HostSimulator>(settings);
        pf::HostChannel::SetCurrent(simulator_);
    } else {
        pf::HostChannel::SetCurrent(host_);
    }
    rt_ = std::make_unique<pf::Runtime>();
    // Written only when absent, so a restart keeps the tutorial progress or a value the test
    // stored itself, such as 1, instead of going back to the option's 3.
    if (!stored_->HasKey(StoragePuzzle::KEY_HELP_INDEX))
        stored_->SetInt(StoragePuzzle::KEY_HELP_INDEX, options.helpIndex);
    rt_->SetStore(std::make_unique<SharedStore>(stored_));
    if (!options.appId.empty()) rt_->screen.SetAppIdentifier(options.appId);
    backend_ = std::make_unique<pf::HeadlessBackend>(*rt_, Screen(options.width, options.height));
    LoadSprites(options.missingSprite);
    GameScene::Build(*rt_, rt_->sprites);
    if (simulator_) hostsim::HostSimOverlay::Create(rt_->scene, simulator_);
    // Each callback runs a frame of its own, so a drag reaches the game as a press, moves and a
    // release over successive frames.
    finger_ = std::make_unique<app::PlayerFinger>(app::PlayerFinger::Hand{
        [this](pf::Vec2 p) { Input(int(pf::InputEvent::Type::PointerDown), p); },
        [this](pf::Vec2 p) { Input(int(pf::InputEvent::Type::PointerMove), p); },
        [this](pf::Vec2 p) { Input(int(pf::InputEvent::Type::PointerUp), p); }});
    Frame();
}

// Everything is loaded into a temporary registry first and then added without the named sprite, so
// the scene is built as if that sprite did not exist.
void SceneFixture::LoadSprites(const std::string& missing) {
    pf::SpriteRegistry all;
    for (const std::string& name :
         pf::SpriteManifest::Load(std::string(GEMGRID_ASSET_DIR) + "/sprites", all)) {
        if (name != missing) rt_->sprites.Add(*all.TryFind(name));
    }
}

void SceneFixture::Restart() {
    Launch(options_);
}

// Takes the event type as an int and casts it back here, so callers must pass a valid
// pf::InputEvent::Type.
void SceneFixture::Input(int type, pf::Vec2 screen) {
    rt_->QueueInput(pf::InputEvent::Pointer(pf::InputEvent::Type(type), screen));
    Frame();
}

// The condition is tested before each frame and once more after the last. If it already holds no
// frame passes, and a limit of 0 still allows one frame.
bool SceneFixture::StepUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t <= limit; t += backend_->Clock().FrameSeconds()) {
        if (done()) return true;
        Frame();
    }
    return done();
}

// A missing or hidden node is a fatal failure, but only for this helper: the calling test goes on
// without the tap.
void SceneFixture::Tap(const std::string& name) {
    pf::Node* node = rt_->scene.FindByName(name);
    ASSERT_NE(node, nullptr) << "no node " << name;
    ASSERT_TRUE(node->ActiveInHierarchy()) << name << " is not shown";
    TapAt(pf::UIGeometry::ScreenRect(*node).Center());
}

// Press and release get a frame each, so the game handles them as two separate events.
void SceneFixture::TapAt(pf::Vec2 screen) {
    Input(int(pf::InputEvent::Type::PointerDown), screen);
    Input(int(pf::InputEvent::Type::PointerUp), screen);
}

// Unlike Tap this goes on after a failure: a hidden node still gives its centre, a missing one a
// default point.
pf::Vec2 SceneFixture::CenterOf(const std::string& name) {
    pf::Node* node = rt_->scene.FindByName(name);
    EXPECT_TRUE(node != nullptr && node->ActiveInHierarchy()) << name << " is not shown";
    return node ? pf::UIGeometry::ScreenRect(*node).Center() : pf::Vec2{};
}

void SceneFixture::BackKey(bool down) {
    rt_->QueueInput(pf::InputEvent::Back(down));
    Frame();
}

void SceneFixture::Back() {
    BackKey(true);
    BackKey(false);
}

void SceneFixture::Send(const Json& message) {
    SendRaw(message.dump());
}

// Posts the text as it is, so a test can also send something that is not valid JSON. It goes to
// the recording host, which is the current channel only in launches without the simulator.
void SceneFixture::SendRaw(const std::string& text) {
    host_->Post(text);
    Frame();
}

// The identity mapping leaves positions in the runtime's own screen coordinates, so a piece's
// `screen` can be passed straight to Press. Without a state the failure is recorded and an empty
// object returned.
SceneFixture::Json SceneFixture::State() {
    std::optional<Json> state = app::GameSnapshot::State(Rt(), [](pf::Vec2 p) { return p; });
    EXPECT_TRUE(state.has_value());
    return state.value_or(Json::object());
}

bool SceneFixture::Showing(const std::string& dialog) {
    std::vector<std::string> shown = app::GameSnapshot::ShowingDialogs();
    return std::find(shown.begin(), shown.end(), dialog) != shown.end();
}

// A missing label yields a marker with its name, so a failed comparison tells which label was not
// there.
std::string SceneFixture::TextOf(const std::string& name) {
    pf::Node* node = rt_->scene.FindByName(name);
    pf::Text* text = node ? node->GetComponent<pf::Text>() : nullptr;
    return text ? text->PlainText() : "<no label " + name + ">";
}

std::string SceneFixture::TextIn(const std::string& parent, const std::string& path) {
    pf::Node* node = rt_->scene.FindByName(parent);
    pf::Node* child = node ? node->Find(path) : nullptr;
    pf::Text* text = child ? child->GetComponent<pf::Text>() : nullptr;
    return text ? text->PlainText() : "<no label " + parent + "/" + path + ">";
}

bool SceneFixture::IsActive(const std::string& name) {
    pf::Node* node = rt_->scene.FindByName(name);
    return node != nullptr && node->ActiveInHierarchy();
}

// Tries slots 0 to 2, then rows, then columns, and takes the first fit. This fixed order makes
// runs repeatable: 5 moves, a restart and 6 more must match 11 in one go. A drag that fails is
// recorded as a failure, yet the result is still true because a fitting place was found.
bool SceneFixture::PlayOneMove() {
    GamePlayer* board = VantorAct::Ins->info();
    for (int slot = 0; slot < 3; ++slot) {
        CubeBinder* piece = app::GameSnapshot::TrayPiece(slot);
        // An empty slot has no piece, and one marked as not insertable is skipped without scanning
        // the 81 cells.
        if (piece == nullptr || !piece->CanInsert()) continue;
        const ShapeMatrix& shape = CubeTypeData::Shape(piece->type());
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 9; ++x) {
                if (!board->CheckInsetCubeTypeItem(shape, {x, y})) continue;
                EXPECT_EQ(DragPiece(slot, x, y), true)
                    << "slot " << slot << " at " << x << "," << y;
                return true;
            }
        }
    }
    return false;
}

bool SceneFixture::PlayUntilOver(int maxMoves) {
    for (int i = 0; i < maxMoves; ++i) {
        if (VantorAct::Ins->isOver()) return true;
        // A full award bar shows its prize a moment after the drop.
        Step(0.3);
        if (Showing("AwardDlg")) {
            Tap("OnBtnAward");
            Step(0.5);
        }
        // No fitting piece should mean the game has ended; if it has not, the result is false.
        if (!PlayOneMove()) return VantorAct::Ins->isOver();
    }
    // The last allowed move may itself have ended the game, so the state is read once more.
    return VantorAct::Ins->isOver();
}

// Gives up after 60 drops or when nothing fits. On success AwardDlg is left open for the test to
// deal with.
bool SceneFixture::PlayToPayout() {
    for (int i = 0; i < 60; ++i) {
        if (!PlayOneMove()) return false;
        if (StepUntil([this] { return Showing("AwardDlg"); }, 0.3)) return true;
    }
    return false;
}

// The offer opens some time after the game ends, so up to 2 seconds are allowed for it.
void SceneFixture::ReachRevive() {
    ASSERT_TRUE(PlayUntilOver());
    ASSERT_TRUE(StepUntil([this] { return Showing("ReviveDlg"); }, 2));
}

// Calls() empties the host's record, so calls of other methods are dropped as well. To check two
// methods from the same stretch, take Calls() once and search it.
std::vector<SceneFixture::Args> SceneFixture::CallsOf(const std::string& method) {
    std::vector<Args> args;
    for (const pf::HostCall& call : Calls()) {
        if (call.method == method) args.push_back(call.args);
    }
    return args;
}

void SceneFixture::AnswerReward(bool earned) {
    Send({{"Method", "CbAdRewardRst"}, {"IsOk", earned ? 1 : 0}});
}

}  // namespace gg::test
