// The file-level chores of the store: naming and moving damaged or foreign files aside (they
// are kept, never deleted), and the texts the log shows for paths.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pf {

class StoreFiles {
  public:
    // The companions SQLite and the store keep beside the database, which travel with it.
    static constexpr std::string_view kCompanions[] = {"-wal", "-shm", "-journal", "-commits"};

    // Renames path and its companions to "<path>.<label>-<time>"; returns the new path, or an
    // empty one with error set.
    static std::filesystem::path MoveAside(const std::filesystem::path& path,
                                           std::string_view label, std::string& error);
    // Copies path to "<path>.<label>-<time>"; returns the copy, or an empty path.
    static std::filesystem::path CopyAside(const std::filesystem::path& path,
                                           std::string_view label, std::string& error);
    static bool IsEmptyFile(const std::filesystem::path& path);
    static std::string Quote(const std::filesystem::path& path);
    // A "file:" URI naming path, every byte outside a safe set percent-encoded.
    static std::string FileUri(const std::filesystem::path& path, std::string_view query);

  private:
    static std::filesystem::path FreeName(const std::filesystem::path& path,
                                          std::string_view label);
};

}  // namespace pf
