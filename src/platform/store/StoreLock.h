// An exclusive lock on a data folder's store, held while the store is open, so that two games
// started on one folder do not both write and silently overwrite each other's progress.
#pragma once

#include <filesystem>

namespace pf {

class StoreLock {
  public:
    enum class State { Held, HeldElsewhere, Unavailable };

    // Takes the lock on path (created when missing) without waiting.
    explicit StoreLock(const std::filesystem::path& path);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // Unavailable when the lock file cannot be opened (a read-only folder, say): then writing
    // fails anyway, and the store reports that on its own.
    State GetState() const { return state_; }

  private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

}  // namespace pf
