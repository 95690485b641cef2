// A command the driver cannot carry out (bad arguments, an unknown node).
// Thrown by commands before they change anything; answered as
// {"ok":false,"error":what()}.
#pragma once

#include <stdexcept>
#include <string>

namespace app {

class DriverError : public std::runtime_error {
  public:
    explicit DriverError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace app
