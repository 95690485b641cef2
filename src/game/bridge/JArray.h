// JSON arrays of the bridge's JSON library: New makes an empty one, which
// prints as compact JSON with dump().
#pragma once

#include <nlohmann/json.hpp>

namespace gg::Veltra {

class JArray {
  public:
    static nlohmann::json New() { return nlohmann::json::array(); }
};

}  // namespace gg::Veltra
