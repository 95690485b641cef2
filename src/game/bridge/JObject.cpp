/*
 * Parses host text under a nesting limit, which a parser callback enforces by throwing as soon as
 * a level opens too deep.
 */
#include "game/bridge/JObject.h"

#include <stdexcept>

namespace gg::Veltra {

nlohmann::json JObject::Parse(std::string_view text) {
    if (text.empty() || text.front() != '{') return nlohmann::json::object();
    auto limitDepth = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        bool opens = event == nlohmann::json::parse_event_t::object_start ||
                     event == nlohmann::json::parse_event_t::array_start;
        // The outermost object opens at depth 0, so 64 levels pass and the 65th throws.
        if (opens && depth >= kMaxDepth) {
            throw std::invalid_argument("JSON nests deeper than " + std::to_string(kMaxDepth) +
                                        " levels");
        }
        return true;
    };
    return nlohmann::json::parse(text.begin(), text.end(), limitDepth);
}

}  // namespace gg::Veltra
