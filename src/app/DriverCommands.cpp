/*
 * Implements the general driver operations as free functions and registers them under their op
 * names in one table. Each reads its arguments through the Driver's checked readers, acts on the
 * backend, runtime or scene, and returns the answer's fields, or null when there are none. Pointer
 * commands go through the driver's press, move and release, each of which runs a frame, whereas
 * the lookups only read state.
 */
#include "app/DriverCommands.h"

#include <climits>
#include <cmath>

#include "app/Driver.h"
#include "app/DriverError.h"
#include "app/NodeQuery.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/scene/Node.h"
#include "platform/store/KeyValueStore.h"

namespace app {
namespace {

using Json = Driver::Json;

// The refusal text in Step spells out the same 3600, so the two must change together.
constexpr double kMaxStepSeconds = 3600;

Json Step(Driver& driver, const Json& command) {
    double seconds = Driver::Number(command, "seconds");
    if (seconds < 0 || seconds > kMaxStepSeconds)
        throw DriverError("\"seconds\" must be within 0 to 3600");
    driver.Backend().Step(seconds);
    // Rounded to whole microseconds, so that floating-point residue such as 0.30000000000000004 is
    // answered as 0.3.
    return {{"time", std::round(driver.Backend().Clock().Now() * 1e6) / 1e6}};
}

Json Press(Driver& driver, const Json& command) {
    driver.Press(Driver::Point(command, "at"));
    return nullptr;
}

Json Move(Driver& driver, const Json& command) {
    driver.Move(Driver::Point(command, "at"));
    return nullptr;
}

Json Release(Driver& driver, const Json& command) {
    driver.Release(Driver::Point(command, "at"));
    return nullptr;
}

pf::Node& FindNode(Driver& driver, const Json& command) {
    pf::Node* node = nullptr;
    // When a command has both "path" and "name", the path decides and the name isn't read. With
    // neither, the error asks for "name".
    if (command.contains("path")) {
        std::string path = Driver::Text(command, "path");
        // An empty path would name the scene root, which no finger can tap.
        if (path.empty()) throw DriverError("\"path\" must not be empty");
        node = driver.Runtime().scene.FindByPath(path);
        if (node == nullptr)
            throw DriverError("no node at path " +
                              DriverError::Quoted(Driver::Text(command, "path")));
    } else {
        std::string name = Driver::Text(command, "name");
        if (name.empty()) throw DriverError("\"name\" must not be empty");
        node = driver.Runtime().scene.FindByName(name);
        if (node == nullptr) throw DriverError("no node named " + DriverError::Quoted(name));
    }
    return *node;
}

Json Tap(Driver& driver, const Json& command) {
    // An explicit point wins over a node. The point is settled once, before the press, so the
    // release lands on the same spot even if the press's frame moves or removes the node.
    pf::Vec2 at = command.contains("at")
                      ? Driver::Point(command, "at")
                      : NodeQuery::WindowCenter(driver, FindNode(driver, command));
    driver.Press(at);
    driver.Release(at);
    return nullptr;
}

Json Drag(Driver& driver, const Json& command) {
    // All three arguments are read before the press, so a refused drag never leaves the pointer
    // down.
    pf::Vec2 from = Driver::Point(command, "from");
    pf::Vec2 to = Driver::Point(command, "to");
    int steps = Driver::Steps(command, 10);
    driver.Press(from);
    // Counting from 1 to steps makes the last move land on the target: from x 0 to 100 in 10
    // steps, the moves are at 10, 20 and so on up to 100. With the press and the release, that
    // drag runs 12 frames.
    for (int i = 1; i <= steps; ++i) driver.Move(from + (to - from) * (float(i) / float(steps)));
    driver.Release(to);
    return nullptr;
}

Json Key(Driver& driver, const Json& command) {
    std::string key = Driver::Text(command, "key");
    if (key != "back")
        throw DriverError("unknown key " + DriverError::Quoted(key) + " (known: back)");
    // A whole press, let go within the frame: the game acts on the release.
    for (bool down : {true, false}) driver.Runtime().QueueInput(pf::InputEvent::Back(down));
    driver.Backend().Frame();
    return nullptr;
}

// Asked by type: a read with another type than the stored one is logged as a damaged row.
Json StoredValue(const pf::KeyValueStore& store, const std::string& key) {
    using Type = pf::KeyValueStore::Type;
    std::optional<Type> type = store.TypeOf(key);
    // A missing key answers null, which keeps it distinct from a stored 0 or empty text. The
    // defaults passed to the getters below therefore don't stand for a missing key.
    if (!type) return nullptr;
    if (*type == Type::Int) return store.GetInt(key, 0);
    if (*type == Type::Float) return store.GetFloat(key, 0);
    return store.GetString(key, "");
}

Json Store(Driver& driver, const Json& command) {
    return {{"value", StoredValue(driver.Runtime().Store(), Driver::Text(command, "key"))}};
}

// The path from the scene root, as find's "path" takes it.
std::string PathOf(const pf::Node& node) {
    // Starts from the node's own name and puts each ancestor's in front, up to and including the
    // node that has no parent.
    std::string path = node.Name();
    for (const pf::Node* p = node.Parent(); p != nullptr; p = p->Parent())
        path = p->Name() + "/" + path;
    return path;
}

// Which node a finger at this point would reach: the topmost raycast target.
Json Hit(Driver& driver, const Json& command) {
    // The command's point has its origin at the top-left, so it is flipped to the runtime's
    // bottom-left origin before the raycast.
    pf::Node* hit =
        driver.Runtime().events.RaycastAt(driver.ToScreen(Driver::Point(command, "at")));
    // A point that hits nothing is a normal answer with a null path, not an error.
    return {{"path", hit != nullptr ? Json(PathOf(*hit)) : Json()}};
}

// Adds to the caller's counters over the whole subtree, so both must start at zero. Children of
// inactive nodes are visited too, which is how a hidden duplicate still shows up in all.
void CountNamed(const pf::Node& node, const std::string& name, int& all, int& active) {
    if (node.Name() == name) {
        ++all;
        if (node.ActiveInHierarchy()) ++active;
    }
    for (int i = 0; i < node.ChildCount(); ++i) CountNamed(*node.GetChild(i), name, all, active);
}

// How many nodes carry this name, and how many of them are active: tools
// check with it that a dialog exists once.
Json Count(Driver& driver, const Json& command) {
    std::string name = Driver::Text(command, "name");
    int all = 0;
    int active = 0;
    CountNamed(driver.Runtime().scene.Root(), name, all, active);
    return {{"count", all}, {"active", active}};
}

Json Screenshot(Driver& driver, const Json& command) {
    std::string path = Driver::Text(command, "path");
    // A failed write becomes a refusal, so an "ok" answer means that SavePng reported success.
    if (!driver.Backend().SavePng(path))
        throw DriverError("cannot write the screenshot to " + DriverError::Quoted(path));
    return nullptr;
}

}  // namespace

void DriverCommands::AddTo(Driver& driver) {
    // Registration replaces an earlier command with the same op, so anything added under one of
    // these names after this call takes over. The entries must convert to plain function pointers,
    // which is why the "find" lambda captures nothing.
    driver.AddCommands({
        {"step", Step},
        {"press", Press},
        {"move", Move},
        {"release", Release},
        {"tap", Tap},
        {"drag", Drag},
        {"key", Key},
        {"find", [](Driver& d, const Json& c) { return NodeQuery::Describe(d, FindNode(d, c)); }},
        {"hit", Hit},
        {"count", Count},
        {"store", Store},
        {"screenshot", Screenshot},
    });
}

}  // namespace app
