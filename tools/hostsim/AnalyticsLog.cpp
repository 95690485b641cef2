/*
 * Turns each analytics event into one line of JSON, writes it to the log and, if a data directory
 * was given, appends it to a file there.
 */
#include "hostsim/AnalyticsLog.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace hostsim {

AnalyticsLog::AnalyticsLog(std::filesystem::path dataDir) {
    if (!dataDir.empty()) path_ = dataDir / kFileName;
}

// The payload is stored as a string, not parsed, so malformed JSON from the game cannot break the
// line. The event is logged before the file is touched and so survives a failed write.
void AnalyticsLog::Append(int sequence, const std::string& category,
                          const std::optional<std::string>& json) {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    nlohmann::json line = {
        {"seq", sequence},
        {"category", category},
        {"json", json ? nlohmann::json(*json) : nlohmann::json(nullptr)},
        {"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()}};
    // Texts from the game may hold any bytes; invalid UTF-8 is replaced, not fatal.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    pf::Log::Info("hostsim: analytics " + text);
    if (path_.empty()) return;
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    out << text << '\n';
    if (!out)
        pf::Log::Error("hostsim: cannot append to " + path_.string() +
                       "; event kept in the log only");
}

}  // namespace hostsim
