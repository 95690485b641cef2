// JSON objects of the bridge's JSON library (nlohmann-json, whose value type
// is nlohmann::json). New makes an empty object; values print as compact
// JSON with dump(). Parse reads a host message the tolerant way.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace gg::Veltra {

class JObject {
  public:
    // Deeper nesting than this is refused rather than parsed.
    static constexpr int kMaxDepth = 64;

    static nlohmann::json New() { return nlohmann::json::object(); }

    // Empty text, or text whose first character is not '{', reads as {}.
    // Anything else is parsed; invalid JSON or nesting past kMaxDepth throws
    // a std::exception.
    static nlohmann::json Parse(std::string_view text);
};

}  // namespace gg::Veltra
