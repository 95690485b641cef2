/*
 * Picks unused time-stamped names beside a file, renames or copies the file to them, and turns
 * paths into text. MoveAside and CopyAside take their target from FreeName and use the
 * std::filesystem calls that fill an error code, so a failed rename or copy comes back as an empty
 * path with the system's message in error. Quote and FileUri only build strings.
 */
#include "platform/store/StoreFiles.h"

#include <ctime>
#include <system_error>

namespace pf {
namespace {

namespace fs = std::filesystem;

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    path += std::string(suffix);
    return path;
}

}  // namespace

// The stamp counts whole seconds, so a second file set aside within the same one needs a counter:
// "store.db.corrupt-<time>", then the same name with "-2", then "-3". On POSIX a rename replaces
// an existing target, so skipping taken names protects the earlier file.
fs::path StoreFiles::FreeName(const fs::path& path, std::string_view label) {
    fs::path base = WithSuffix(path, "." + std::string(label) + "-" + TimeStamp());
    fs::path target = base;
    std::error_code code;
    for (int n = 2; fs::exists(target, code); ++n)
        target = WithSuffix(base, "-" + std::to_string(n));
    return target;
}

fs::path StoreFiles::MoveAside(const fs::path& path, std::string_view label, std::string& error) {
    fs::path target = FreeName(path, label);
    std::error_code code;
    fs::rename(path, target, code);
    if (code) {
        error = code.message();
        return {};
    }
    // A stale log beside a fresh file would be replayed into it, so the companions go along.
    for (std::string_view suffix : kCompanions) {
        // The suffix follows the whole new name, as in "store.db.corrupt-<time>-wal", which is
        // where SQLite looks for the log of the renamed file.
        fs::path from = WithSuffix(path, suffix);
        if (fs::exists(from, code)) fs::rename(from, WithSuffix(target, suffix), code);
    }
    return target;
}

fs::path StoreFiles::CopyAside(const fs::path& path, std::string_view label, std::string& error) {
    fs::path target = FreeName(path, label);
    std::error_code code;
    fs::copy_file(path, target, code);
    if (code) {
        error = code.message();
        return {};
    }
    return target;
}

bool StoreFiles::IsEmptyFile(const fs::path& path) {
    std::error_code code;
    return fs::is_regular_file(path, code) && fs::file_size(path, code) == 0;
}

std::string StoreFiles::Quote(const fs::path& path) {
    // Appended piece by piece: "'" + string trips a false -Wrestrict in g++ 12 at -O2.
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

std::string StoreFiles::FileUri(const fs::path& path, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    constexpr std::string_view kSafe = "/._-~";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || kSafe.find(char(c)) != std::string_view::npos) {
            uri += char(c);
        } else {
            uri += '%';
            // High half first: a space (0x20) becomes "%20". A question mark becomes "%3F"; left
            // as it is, it would end the path and start the query.
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

}  // namespace pf
