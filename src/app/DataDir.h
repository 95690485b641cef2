// The folder for the store and the log: --data-dir when given, else
// $XDG_DATA_HOME/gemgrid, else ~/.local/share/gemgrid.
#pragma once

#include <filesystem>
#include <string>

namespace app {

class DataDir {
  public:
    static std::filesystem::path Resolve(const std::string& given);
    // Creates the folder when missing; false after one error line.
    static bool Ensure(const std::filesystem::path& dir);
};

}  // namespace app
