#include "platform/store/CommitMarker.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>

namespace pf {
namespace {
// Fixed width, so that each write replaces the whole text in place.
constexpr int kWidth = 20;
}  // namespace

std::optional<std::int64_t> CommitMarker::Read() const {
    int fd = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char text[kWidth + 2] = {};
    ssize_t size = pread(fd, text, sizeof text, 0);
    close(fd);
    if (size != kWidth + 1 || text[kWidth] != '\n') return std::nullopt;
    std::int64_t count = 0;
    auto [end, error] = std::from_chars(text, text + kWidth, count);
    if (error != std::errc() || end != text + kWidth || count < 0) return std::nullopt;
    return count;
}

void CommitMarker::Write(std::int64_t count) {
    // Opened for each write, so that it always names the file beside the store, even after
    // the store's files were moved aside.
    int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char text[kWidth + 2];
    std::snprintf(text, sizeof text, "%020lld\n", static_cast<long long>(count));
    ssize_t written = pwrite(fd, text, kWidth + 1, 0);
    // A short write leaves a text that Read() refuses, which only skips the next start's check.
    (void)written;
    close(fd);
}

}  // namespace pf
