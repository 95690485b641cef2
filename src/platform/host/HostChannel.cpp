/*
 * Passes messages between threads through a queue guarded by mutex_, and holds shared ownership of
 * the current channel.
 */
#include "platform/host/HostChannel.h"

namespace pf {
namespace {
std::shared_ptr<HostChannel> current;
}

void HostChannel::Post(std::string text) {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(text));
}

std::vector<std::string> HostChannel::Drain() {
    std::vector<std::string> taken;
    std::lock_guard lock(mutex_);
    // The swap takes the whole batch and empties the queue in constant time, so posting threads
    // hardly wait.
    taken.swap(incoming_);
    return taken;
}

bool HostChannel::HasIncoming() const {
    std::lock_guard lock(mutex_);
    return !incoming_.empty();
}

std::shared_ptr<HostChannel> HostChannel::Current() {
    return current;
}

void HostChannel::SetCurrent(std::shared_ptr<HostChannel> channel) {
    current = std::move(channel);
}

}  // namespace pf
