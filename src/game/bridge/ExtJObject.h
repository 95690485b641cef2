// Tolerant readers of JSON members, as the host's messages need them: a
// member is read through its text form, so "1" and 1 both read as 1.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace gg::Veltra {

class ExtJObject {
  public:
    // Present key: its text read as a decimal 32-bit integer, 0 when it does
    // not read so (fraction, boolean, letters, out of range). Absent: dv.
    static int OptInt(const nlohmann::json& json, const std::string& key, int dv);
    // Present key: its text form. Absent: dv.
    static std::string OptString(const nlohmann::json& json, const std::string& key,
                                 const std::string& dv);
    // The value under key, whatever its type; a new empty array when absent.
    static nlohmann::json OptJArray(const nlohmann::json& json, const std::string& key);
    // Adds key or replaces its value. json must be an object (or null, which
    // becomes one); other values throw nlohmann::json::type_error.
    static void Put(nlohmann::json& json, const std::string& key, nlohmann::json value);

    // A string unchanged; any other value as compact JSON text.
    static std::string TextOf(const nlohmann::json& value);
    // Optional sign, decimal digits, blanks allowed around them; 32-bit range.
    static std::optional<int> ReadInt(std::string_view text);
};

}  // namespace gg::Veltra
