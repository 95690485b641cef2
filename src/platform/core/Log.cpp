/*
 * Reduces each message to one line, writes it to stderr and the open file as configured, then
 * hands it to the installed sink. The switch, the file and the sink sit in one shared LogState
 * guarded by its mutex, while the sink itself runs after the lock is released. LogCapture builds
 * on SetSink: it records each line, passes it on to the sink it displaced, and puts that sink back
 * when destroyed.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace pf {
namespace {

struct LogState {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool toStderr = true;
    Log::Sink sink;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

std::string Log::Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text stays readable.
        if (byte >= 0x20 && byte != 0x7f) {
            escaped += c;
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (c == '\t') {
            escaped += "\\t";
        } else if (c == '\r') {
            escaped += "\\r";
        } else {
            escaped += "\\x";
            // The high four bits come first: byte 0x1b gives 1 and 11, written as \x1b.
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

bool Log::NeedsEscape(std::string_view text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) return true;
    }
    return false;
}

void Log::Write(LogLevel level, std::string_view text) {
    // One line each, whole: a NUL would end it early, a newline would forge another line.
    std::string escaped;
    // The scan spares an allocation for plain text. Escaping never shrinks a message, so an empty
    // result here means that the original text is to be used.
    if (NeedsEscape(text)) escaped = Escaped(text);
    std::string_view message = escaped.empty() ? text : std::string_view(escaped);
    LogState& s = State();
    Sink sink;
    {
        std::lock_guard lock(s.mutex);
        if (s.toStderr)
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(message.size()),
                         message.data());
        if (s.file) {
            std::time_t now = std::time(nullptr);
            // localtime() looks at the time zone file again on every call; localtime_r() once.
            std::tm local{};
            localtime_r(&now, &local);
            char stamp[32];
            std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
            std::fprintf(s.file, "%s [%s] %.*s\n", stamp, LevelName(level), int(message.size()),
                         message.data());
            std::fflush(s.file);
        }
        // Copied under the lock but called after it. The mutex is not recursive, so a sink that
        // logs or calls SetSink would otherwise deadlock.
        sink = s.sink;
    }
    if (sink) sink(level, message);
}

bool Log::OpenFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is closed first, so a failed open leaves file logging off rather than
    // continuing in the old file.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetStderr(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().toStderr = enabled;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    Sink previous = std::move(State().sink);
    State().sink = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        // The view may point into a local string of Write, so the text must be copied to outlive
        // the call.
        lines_.push_back({level, std::string(text)});
        if (previous_) previous_(level, text);
    });
}

LogCapture::~LogCapture() {
    // Each capture restores the sink it found, so nested captures must end in reverse order of
    // creation.
    Log::SetSink(std::move(previous_));
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const Line& line : lines_) n += line.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : lines_) {
        if (line.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace pf
