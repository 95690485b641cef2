// The simulator's analytics sink: one JSON object per line appended to
// <data dir>/analytics.jsonl, so a session's events can be read back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hostsim {

class AnalyticsLog {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty directory keeps events in the log only.
    explicit AnalyticsLog(std::filesystem::path dataDir);

    // {"seq":n,"category":c,"json":j or null,"time":unix milliseconds}
    void Append(int sequence, const std::string& category, const std::optional<std::string>& json);

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace hostsim
