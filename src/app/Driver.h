// The automation driver: one JSON command per input line, one JSON answer
// per command on the output, the game running headless on a virtual clock.
// Pointer commands go through the runtime's input queue and event system
// exactly as a finger would. Driver coordinates are window pixels with the
// origin at the top-left (as in screenshots); the runtime's are bottom-left.
//
// Extension: the game adds its own commands (state, cell, dragPiece, ...)
// with AddCommand. A command receives the parsed line and returns the
// fields of its answer (an object, or null for none); "ok":true is added in
// front. It throws DriverError (before changing anything) to refuse. A text command
// returns its fields as JSON text instead ("\"a\":1,\"b\":[2]", or nothing), for the
// answers bots ask for after every move.
#pragma once

#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Runtime.h"
#include "platform/core/Vec2.h"

namespace pf {
class HeadlessBackend;
}  // namespace pf

namespace app {

class Driver {
  public:
    using Json = nlohmann::ordered_json;
    using Command = std::function<Json(const Json& command)>;
    using TextCommand = std::function<std::string(const Json& command)>;

    explicit Driver(pf::HeadlessBackend& backend);

    // A command that reads the driver it runs on.
    using Handler = Json (*)(Driver& driver, const Json& command);
    using TextHandler = std::string (*)(Driver& driver, const Json& command);

    // Adds or replaces the command for "op".
    void AddCommand(const std::string& op, Command command);
    // Adds or replaces each (op, handler) of a command table.
    void AddCommands(std::initializer_list<std::pair<const char*, Handler>> table);
    void AddTextCommands(std::initializer_list<std::pair<const char*, TextHandler>> table);
    bool HasCommand(const std::string& op) const {
        return commands_.count(op) != 0 || textCommands_.count(op) != 0;
    }

    // Answers one line, as the text written for it. Never throws: bad lines answer
    // {"ok":false,...}.
    std::string Answer(std::string_view line);
    // The same answer as a JSON value.
    Json Execute(std::string_view line);
    // Answers every line until the end of input; blank lines are skipped. Lines already
    // waiting in the input are answered together, after their frames' puts were committed.
    void Run(std::istream& in, std::ostream& out);

    // --- for commands ----------------------------------------------------
    pf::HeadlessBackend& Backend() { return backend_; }
    pf::Runtime& Runtime();
    pf::Vec2 ToScreen(pf::Vec2 window) const;
    pf::Vec2 ToWindow(pf::Vec2 screen) const;
    // One pointer event at a window point, then one frame.
    void Press(pf::Vec2 window);
    void Move(pf::Vec2 window);
    void Release(pf::Vec2 window);

    // Argument readers: throw DriverError naming the field when it is
    // missing or of the wrong kind.
    static pf::Vec2 Point(const Json& command, const char* key);
    static double Number(const Json& command, const char* key);
    static int Integer(const Json& command, const char* key);
    static std::string Text(const Json& command, const char* key);
    // "steps", the moves of a drag: 1 to kMaxSteps, `def` when missing.
    static int Steps(const Json& command, int def);

    // Lines nested deeper are refused: one level for the command around a host message that
    // may nest as deep as the bridge accepts.
    static constexpr int kMaxDepth = 65;
    // Answers held back while more lines wait; a client streaming without pause still hears.
    static constexpr int kMaxHeldAnswers = 64;
    static constexpr int kMaxSteps = 1000;

  private:
    static Json Parse(std::string_view line);
    static std::string Refusal(const std::string& error);
    void Pointer(pf::InputEvent::Type type, pf::Vec2 window);
    std::string Dispatch(const Json& command);

    pf::HeadlessBackend& backend_;
    std::map<std::string, Command, std::less<>> commands_;
    std::map<std::string, TextCommand, std::less<>> textCommands_;
};

}  // namespace app
