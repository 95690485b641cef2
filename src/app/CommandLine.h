// The command line of gemgrid:
//   gemgrid [--window WxH] [--data-dir DIR] [--app-id ID] [--seed N]
//           [--host sim|record] [--store disk|memory] [--driver]
//           [--screenshot PATH --after SECONDS] [--help] [--version]
// Each option also takes its value after '='.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    int width = 0;  // 0: the mode's default size
    int height = 0;
    std::string dataDir;  // empty: the XDG data home
    std::string appId;    // empty: the desktop identifier
    std::optional<std::uint64_t> seed;
    std::string host = "sim";
    bool hostGiven = false;
    // "memory": progress lives in memory only and nothing is written (simulations, bots).
    std::string store = "disk";
    bool driver = false;
    std::string screenshot;
    double after = 0;
    bool help = false;
    bool version = false;
};

class CommandLine {
  public:
    // The options, or none with `error` saying what was wrong.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};

}  // namespace app
