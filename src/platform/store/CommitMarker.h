// The number of the last commit, kept in a small file beside the store.
//
// The store counts its commits inside the database too. A crash leaves the latest commits in
// SQLite's write-ahead log, and SQLite drops a log that is damaged or gone without a word; the
// count beside the file then says that commits are missing. The marker is written after each
// commit has been synced and is never synced itself: after a power cut it can only lag behind,
// so it never raises a false alarm.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pf {

class CommitMarker {
  public:
    explicit CommitMarker(std::filesystem::path path) : path_(std::move(path)) {}

    // The count last written; none when the file is missing or unreadable.
    std::optional<std::int64_t> Read() const;
    // Best effort: a marker that cannot be written only weakens the next start's check.
    void Write(std::int64_t count);

  private:
    std::filesystem::path path_;
};

}  // namespace pf
