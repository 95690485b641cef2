// Reading, writing and finding the store's files in tests, and a raw SQLite handle on them.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pf {

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline bool IsCompanion(const std::string& name) {
    for (const char* suffix : {"-wal", "-shm", "-journal", "-commits"}) {
        if (name.ends_with(suffix)) return true;
    }
    return false;
}

// The database files moved aside with a name starting with prefix, without their companions.
inline std::vector<std::filesystem::path> MovedAside(
    const std::filesystem::path& dir, const std::string& prefix = "store.db.corrupt-") {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !IsCompanion(name)) found.push_back(entry.path());
    }
    return found;
}

// The store's file opened directly, to change it behind the store's back.
class RawDb {
  public:
    explicit RawDb(const std::filesystem::path& path) { sqlite3_open(path.c_str(), &db_); }
    ~RawDb() { sqlite3_close_v2(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // Runs sql; returns the first column of the first row as text ("" for none), or the error.
    std::string Run(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            return std::string("error: ") + sqlite3_errmsg(db_);
        std::string result;
        int code = sqlite3_step(statement);
        if (code == SQLITE_ROW && sqlite3_column_text(statement, 0)) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        } else if (code != SQLITE_ROW && code != SQLITE_DONE) {
            result = std::string("error: ") + sqlite3_errmsg(db_);
        }
        sqlite3_finalize(statement);
        return result;
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace pf
