// One outgoing host call as the host received it.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace pf {

struct HostCall {
    int sequence = 0;
    std::string method;
    std::vector<std::optional<std::string>> args;

    // {"seq":n,"method":m,"args":[...]} with absent arguments as null.
    nlohmann::json ToJson() const;
    bool operator==(const HostCall&) const = default;
};

}  // namespace pf
