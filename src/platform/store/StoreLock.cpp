#include "platform/store/StoreLock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace pf {

StoreLock::StoreLock(const std::filesystem::path& path) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    // flock, not fcntl: an flock lock belongs to this open file, so a second store in the same
    // process is refused as a second process is, and it never mixes with SQLite's fcntl locks.
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else {
        state_ = errno == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    }
}

StoreLock::~StoreLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace pf
