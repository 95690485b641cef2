#include "app/Driver.h"

#include <algorithm>

#include <climits>
#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>

#include "app/DriverError.h"
#include "platform/Runtime.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace app {

Driver::Driver(pf::HeadlessBackend& backend) : backend_(backend) {}

pf::Runtime& Driver::Runtime() {
    return backend_.GetRuntime();
}

void Driver::AddCommand(const std::string& op, Command command) {
    textCommands_.erase(op);
    commands_[op] = std::move(command);
}

void Driver::AddCommands(std::initializer_list<std::pair<const char*, Handler>> table) {
    // Not a structured binding: the browser build's clang 14 cannot capture one.
    for (const auto& entry : table) {
        Handler run = entry.second;
        AddCommand(entry.first, [this, run](const Json& command) { return run(*this, command); });
    }
}

void Driver::AddTextCommands(std::initializer_list<std::pair<const char*, TextHandler>> table) {
    for (const auto& entry : table) {
        TextHandler run = entry.second;
        commands_.erase(entry.first);
        textCommands_[entry.first] = [this, run](const Json& command) {
            return run(*this, command);
        };
    }
}

Driver::Json Driver::Parse(std::string_view line) {
    // Refused while parsing, before a deep value exists: printing or freeing one recurses once
    // per level, and 70,000 levels overflow the stack.
    auto limitDepth = [](int depth, Json::parse_event_t event, Json&) {
        bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth) {
            throw DriverError("malformed line: nested deeper than " + std::to_string(kMaxDepth) +
                              " levels");
        }
        return true;
    };
    try {
        // A line with fewer brackets than the limit cannot nest that deep: it is parsed
        // without the callback, which costs more than the rest of the parse.
        const auto openers =
            std::count_if(line.begin(), line.end(), [](char c) { return c == '[' || c == '{'; });
        if (openers < kMaxDepth) return Json::parse(line);
        return Json::parse(line, limitDepth);
    } catch (const nlohmann::json::exception&) {
        throw DriverError("malformed line: not JSON");
    }
}

std::string Driver::Refusal(const std::string& error) {
    return Json{{"ok", false}, {"error", error}}.dump();
}

std::string Driver::Answer(std::string_view line) {
    Json command;
    try {
        command = Parse(line);
    } catch (const DriverError& e) {
        return Refusal(e.what());
    }
    if (!command.is_object()) return Refusal("malformed line: not a JSON object");
    try {
        return Dispatch(command);
    } catch (const DriverError& e) {
        return Refusal(e.what());
    } catch (const nlohmann::json::exception& e) {
        return Refusal(std::string("bad arguments: ") + e.what());
    }
}

Driver::Json Driver::Execute(std::string_view line) {
    return Json::parse(Answer(line));
}

std::string Driver::Dispatch(const Json& command) {
    auto op = command.find("op");
    if (op == command.end() || !op->is_string())
        throw DriverError("malformed line: no \"op\" text");
    const std::string& name = op->get_ref<const std::string&>();
    if (auto text = textCommands_.find(name); text != textCommands_.end()) {
        std::string fields = text->second(command);
        return fields.empty() ? std::string(R"({"ok":true})") : R"({"ok":true,)" + fields + "}";
    }
    auto it = commands_.find(name);
    if (it == commands_.end()) throw DriverError("unknown op " + DriverError::Quoted(name));
    Json fields = it->second(command);
    Json answer = {{"ok", true}};
    // Moved, not copied: a state's board and tray are most of an answer.
    if (fields.is_object()) {
        for (auto& [key, value] : fields.items()) answer[key] = std::move(value);
    }
    return answer.dump();
}

// Commands that arrive together are answered together, after one commit of what they stored:
// a client that sends several lines without waiting shares one wait on the disk among them,
// and every answer still reports only what is on disk. A client that waits for each answer
// gets it as soon as its command ran.
void Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    std::string answers;
    int held = 0;
    Runtime().HoldCommits(true);
    auto answer = [&] {
        Runtime().Commit();
        out << answers << std::flush;
        answers.clear();
        held = 0;
    };
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        answers += Answer(line);
        answers += '\n';
        if (++held >= kMaxHeldAnswers || in.rdbuf()->in_avail() <= 0) answer();
    }
    if (held > 0) answer();
    Runtime().HoldCommits(false);
}

pf::Vec2 Driver::ToScreen(pf::Vec2 window) const {
    return {window.x, float(backend_.GetOptions().height) - window.y};
}

pf::Vec2 Driver::ToWindow(pf::Vec2 screen) const {
    return {screen.x, float(backend_.GetOptions().height) - screen.y};
}

void Driver::Pointer(pf::InputEvent::Type type, pf::Vec2 window) {
    Runtime().QueueInput(pf::InputEvent::Pointer(type, ToScreen(window)));
    backend_.Frame();
}

void Driver::Press(pf::Vec2 window) {
    Pointer(pf::InputEvent::Type::PointerDown, window);
}
void Driver::Move(pf::Vec2 window) {
    Pointer(pf::InputEvent::Type::PointerMove, window);
}
void Driver::Release(pf::Vec2 window) {
    Pointer(pf::InputEvent::Type::PointerUp, window);
}

pf::Vec2 Driver::Point(const Json& command, const char* key) {
    auto it = command.find(key);
    bool ok = it != command.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
              (*it)[1].is_number();
    if (!ok) throw DriverError(std::string("\"") + key + "\" must be [x, y]");
    pf::Vec2 point{(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
        throw DriverError(std::string("\"") + key + "\" must be [x, y] of finite numbers");
    return point;
}

double Driver::Number(const Json& command, const char* key) {
    auto it = command.find(key);
    if (it == command.end() || !it->is_number() || !std::isfinite(it->get<double>())) {
        throw DriverError(std::string("\"") + key + "\" must be a number");
    }
    return it->get<double>();
}

int Driver::Integer(const Json& command, const char* key) {
    auto it = command.find(key);
    if (it == command.end() || !it->is_number_integer()) {
        throw DriverError(std::string("\"") + key + "\" must be an integer");
    }
    // get<int> would keep the low 32 bits: 4294967297 would read as 1.
    bool inRange = it->is_number_unsigned()
                       ? it->get<std::uint64_t>() <= std::uint64_t(INT_MAX)
                       : it->get<std::int64_t>() >= INT_MIN && it->get<std::int64_t>() <= INT_MAX;
    if (!inRange) throw DriverError(std::string("\"") + key + "\" is out of the integer range");
    return it->get<int>();
}

std::string Driver::Text(const Json& command, const char* key) {
    auto it = command.find(key);
    if (it == command.end() || !it->is_string())
        throw DriverError(std::string("\"") + key + "\" must be a text");
    std::string text = it->get<std::string>();
    // Names, paths and file names end at a NUL further down: refused, not cut.
    if (text.find('\0') != std::string::npos)
        throw DriverError(std::string("\"") + key + "\" must not contain a NUL character");
    return text;
}

int Driver::Steps(const Json& command, int def) {
    if (!command.contains("steps")) return def;
    int steps = Integer(command, "steps");
    if (steps < 1 || steps > kMaxSteps)
        throw DriverError("\"steps\" must be within 1 to " + std::to_string(kMaxSteps));
    return steps;
}

}  // namespace app
