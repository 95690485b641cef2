/*
 * Builds the JSON form of a call, writing absent arguments as explicit nulls so that later ones
 * keep their positions.
 */
#include "platform/host/HostCall.h"

namespace pf {

nlohmann::json HostCall::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& arg : args) {
        if (arg) {
            list.push_back(*arg);
        } else {
            list.push_back(nullptr);
        }
    }
    return {{"seq", sequence}, {"method", method}, {"args", std::move(list)}};
}

}  // namespace pf
