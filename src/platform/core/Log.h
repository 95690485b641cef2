// Logging with three levels, to standard error and optionally to a file.
// Tests can install a sink to inspect what was logged.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

enum class LogLevel { Debug, Info, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // Control characters (NUL and newline included) are written escaped, as \\n, \\t, \\r
    // or \\xNN, so that each message stays one whole line.
    static void Write(LogLevel level, std::string_view message);
    static std::string Escaped(std::string_view text);

    // Also appends every line to this file; an empty path closes it.
    static bool OpenFile(const std::string& path);
    static void SetStderr(bool enabled);
    // An extra sink, called for every line; returns the previous one.
    static Sink SetSink(Sink sink);

  private:
    static bool NeedsEscape(std::string_view text);
};

// Collects log lines while alive; restores the previous sink afterwards.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;

  private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace pf
