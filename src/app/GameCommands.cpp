#include "app/GameCommands.h"

#include <cmath>
#include <memory>
#include <utility>

#include "app/BriefText.h"
#include "app/Driver.h"
#include "app/DriverError.h"
#include "app/GameSnapshot.h"
#include "app/PlayerFinger.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/host/HostChannel.h"
#include "platform/host/RecordingHost.h"

namespace app {
namespace {

using Json = Driver::Json;

GameSnapshot::ToWindow WindowOf(Driver& driver) {
    return [&driver](pf::Vec2 screen) { return driver.ToWindow(screen); };
}

Json Rounded(pf::Vec2 p) {
    return Json::array({std::round(p.x), std::round(p.y)});
}

// A board cell [x, y] of whole numbers.
std::pair<int, int> Cell(const Json& command, const char* key) {
    pf::Vec2 p = Driver::Point(command, key);
    if (p.x != std::floor(p.x) || p.y != std::floor(p.y))
        throw DriverError(std::string("\"") + key + "\" must be a cell [x, y] of whole numbers");
    // Converting a float outside the int range is undefined; no board is that large.
    constexpr float kFar = 1e6f;
    if (std::fabs(p.x) > kFar || std::fabs(p.y) > kFar)
        throw DriverError(std::string("\"") + key + "\" is far outside the board");
    return {int(p.x), int(p.y)};
}

// "steps" counts the finger's moves from where it learnt how the piece follows it to the
// target; a bot that only wants the outcome may go there in one.
PlayerFinger Finger(Driver& driver, const Json& command) {
    auto window = [&driver](pf::Vec2 screen) { return driver.ToWindow(screen); };
    return PlayerFinger({[&driver, window](pf::Vec2 p) { driver.Press(window(p)); },
                         [&driver, window](pf::Vec2 p) { driver.Move(window(p)); },
                         [&driver, window](pf::Vec2 p) { driver.Release(window(p)); }},
                        Driver::Steps(command, PlayerFinger::kApproachSteps));
}

Json State(Driver& driver, const Json&) {
    std::optional<Json> state = GameSnapshot::State(driver.Runtime(), WindowOf(driver));
    if (!state) throw DriverError("no game screen in this scene");
    return std::move(*state);
}

// The screen centre of board cell (x, y); refuses a cell off the board.
pf::Vec2 RequireCell(int x, int y) {
    std::optional<pf::Vec2> screen = GameSnapshot::CellScreen(x, y);
    if (!screen) throw DriverError(GameSnapshot::NoCellError(x, y));
    return *screen;
}

Json CellCentre(Driver& driver, const Json& command) {
    int x = Driver::Integer(command, "x");
    int y = Driver::Integer(command, "y");
    return {{"screen", Rounded(driver.ToWindow(RequireCell(x, y)))}};
}

Json DragPiece(Driver& driver, const Json& command) {
    int slot = Driver::Integer(command, "slot");
    auto [x, y] = Cell(command, "to");
    if (GameSnapshot::TrayPiece(slot) == nullptr)
        throw DriverError("no piece in tray slot " + std::to_string(slot));
    RequireCell(x, y);
    PlayerFinger finger = Finger(driver, command);
    std::optional<bool> placed = finger.DragPiece(slot, x, y);
    if (!placed) throw DriverError(finger.Error());
    return {{"placed", *placed}};
}

// The board, tray, isOver and dialogs of state: what a bot waiting for a dialog or choosing
// its next move reads, without the progress and statistics it does not.
std::string Brief(Driver& driver, const Json&) {
    std::optional<std::string> brief = BriefText::Fields(WindowOf(driver));
    if (!brief) throw DriverError("no game screen in this scene");
    return std::move(*brief);
}

// A drag like dragPiece's, answered with brief's fields: a bot plays a whole drop in one
// round trip instead of two.
std::string Drop(Driver& driver, const Json& command) {
    bool placed = DragPiece(driver, command)["placed"].get<bool>();
    return (placed ? R"("placed":true,)" : R"("placed":false,)") + Brief(driver, command);
}

Json DragHammer(Driver& driver, const Json& command) {
    auto [x, y] = Cell(command, "to");
    RequireCell(x, y);
    PlayerFinger finger = Finger(driver, command);
    std::optional<int> smashed = finger.DragHammer(x, y);
    if (!smashed) throw DriverError(finger.Error());
    return {{"smashed", *smashed}};
}

Json Host(Driver& driver, const Json& command) {
    auto it = command.find("message");
    if (it == command.end() || !(it->is_object() || it->is_string()))
        throw DriverError("\"message\" must be an object or a text");
    std::shared_ptr<pf::HostChannel> channel = pf::HostChannel::Current();
    if (!channel) throw DriverError("no host channel installed");
    channel->Post(it->is_string() ? it->get<std::string>() : it->dump());
    driver.Backend().Frame();
    return nullptr;
}

Json Calls(Driver&, const Json&) {
    auto recording = std::dynamic_pointer_cast<pf::RecordingHost>(pf::HostChannel::Current());
    if (!recording) throw DriverError("calls needs the recording host (--host record)");
    return {{"calls", recording->TakeCallsJson()}};
}

}  // namespace

void GameCommands::AddTo(Driver& driver) {
    driver.AddCommands({
        {"state", State},
        {"cell", CellCentre},
        {"dragPiece", DragPiece},
        {"dragHammer", DragHammer},
        {"host", Host},
        {"calls", Calls},
    });
    driver.AddTextCommands({
        {"brief", Brief},
        {"drop", Drop},
    });
}

}  // namespace app
