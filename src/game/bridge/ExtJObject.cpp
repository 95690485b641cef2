/*
 * Reads JSON members by way of their text: OptInt passes what TextOf gives to ReadInt, so strings
 * and numbers take one path.
 */
#include "game/bridge/ExtJObject.h"

#include <cstdint>
#include <limits>

#include "game/bridge/JArray.h"

namespace gg::Veltra {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<int> ExtJObject::ReadInt(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blanks or a sign alone are no number. A blank after the sign, as in "- 5", fails at the
    // digit test.
    if (text.empty()) return std::nullopt;
    // One above the largest int, so that 2147483648 passes the loop; the check after the sign then
    // accepts it only as a negative.
    constexpr std::int64_t kLimit = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Tested after each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > kLimit) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

std::string ExtJObject::TextOf(const nlohmann::json& value) {
    // dump() would put quotes around a string, and ReadInt would then refuse "1".
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

int ExtJObject::OptInt(const nlohmann::json& json, const std::string& key, int dv) {
    auto it = json.find(key);
    if (it == json.end()) return dv;
    // With dv 7, an absent key gives 7, but a present 1.5 or true gives 0.
    return ReadInt(TextOf(*it)).value_or(0);
}

std::string ExtJObject::OptString(const nlohmann::json& json, const std::string& key,
                                  const std::string& dv) {
    auto it = json.find(key);
    return it == json.end() ? dv : TextOf(*it);
}

nlohmann::json ExtJObject::OptJArray(const nlohmann::json& json, const std::string& key) {
    auto it = json.find(key);
    if (it == json.end()) return JArray::New();
    return *it;
}

void ExtJObject::Put(nlohmann::json& json, const std::string& key, nlohmann::json value) {
    json[key] = std::move(value);
}

}  // namespace gg::Veltra
