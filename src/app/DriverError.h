// A command the driver cannot carry out (bad arguments, an unknown node).
// Thrown by commands before they change anything; answered as
// {"ok":false,"error":what()}.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

class DriverError : public std::runtime_error {
  public:
    // Input quoted in an answer is cut after this many bytes: an answer stays one short line
    // whatever the line was.
    static constexpr size_t kMaxQuoted = 200;

    explicit DriverError(const std::string& message) : std::runtime_error(message) {}

    // text in single quotes, cut on a character boundary after kMaxQuoted bytes.
    static std::string Quoted(std::string_view text);
};

}  // namespace app
