// The channel to the native host SDK. Outgoing: one static call per
// operation, (sequence, method, args), where an argument may be absent and
// travels as null. Incoming: JSON texts that the host posts from any thread;
// the main thread drains them and hands each to the game's bridge.
//
// The app root owns the channel of the running game and installs it with
// SetCurrent before the scene is built; the bridge resolves it once.
#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace pf {

class HostChannel {
  public:
    using Args = std::vector<std::optional<std::string>>;

    HostChannel() = default;
    virtual ~HostChannel() = default;
    HostChannel(const HostChannel&) = delete;
    HostChannel& operator=(const HostChannel&) = delete;

    // Main thread only. Returns when the host has taken the call.
    virtual void CallStatic(int sequence, const std::string& method, const Args& args) = 0;

    // Any thread: queues one message for the next Drain.
    void Post(std::string text);
    // Main thread: every message posted so far, oldest first. Messages posted
    // while the caller handles them wait for the next Drain.
    std::vector<std::string> Drain();
    bool HasIncoming() const;

    static std::shared_ptr<HostChannel> Current();
    static void SetCurrent(std::shared_ptr<HostChannel> channel);

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> incoming_;
};

}  // namespace pf
