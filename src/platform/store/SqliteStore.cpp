#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cstdint>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Codes of the "type" column.
constexpr int kTypeInt = 1;
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// How long a put waits for another connection's lock before it counts as failed.
constexpr int kBusyTimeoutMs = 1000;

// real_value has no declared type: REAL affinity would keep -0.0 as the integer 0.
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value, text_value TEXT) WITHOUT ROWID";
constexpr const char* kSelectSql = "SELECT key, type, int_value, real_value, text_value FROM kv";
constexpr const char* kPutSql =
    "INSERT OR REPLACE INTO kv (key, type, int_value, real_value, text_value) "
    "VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDeleteSql = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM kv";

// Problems of access rather than content: the file may be sound, so it stays where it is.
bool IsAccessProblem(int code) {
    switch (code & 0xff) {
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_AUTH:
            return true;
        default:
            return false;
    }
}

// sqlite3_bind_text binds NULL for a null pointer, even with length 0.
const char* TextOrEmpty(std::string_view text) {
    return text.data() ? text.data() : "";
}

std::string Quote(const fs::path& path) {
    // Appended piece by piece: "'" + string trips a false -Wrestrict in g++ 12 at -O2.
    std::string quoted(1, '\'');
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// A "file:" URI naming path, every byte outside a safe set percent-encoded.
std::string FileUri(const fs::path& path, std::string_view query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    constexpr std::string_view kSafe = "/._-~";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || kSafe.find(char(c)) != std::string_view::npos) {
            uri += char(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The integrity verdict lists one problem per line; the log wants one line, and a short one.
std::string OneLine(std::string_view text) {
    constexpr size_t kMaxLength = 160;
    std::string line;
    for (char c : text.substr(0, kMaxLength))
        line += c == '\n' ? std::string("; ") : std::string(1, c);
    if (text.size() > kMaxLength) line += "...";
    return line;
}

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, sqlite3_column_bytes(row, column)) : std::string_view();
}

// Copies one row into the store; false when the row is not one this code writes.
bool LoadRow(sqlite3_stmt* row, MemoryStore& into) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return false;
    std::string_view key = ColumnText(row, 0);
    switch (sqlite3_column_int(row, 1)) {
        case kTypeInt: {
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) return false;
            sqlite3_int64 value = sqlite3_column_int64(row, 2);
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                return false;
            into.SetInt(key, static_cast<int>(value));
            return true;
        }
        case kTypeFloat: {
            int columnType = sqlite3_column_type(row, 3);
            // SQLite stores a NaN as NULL.
            if (columnType == SQLITE_NULL) {
                into.SetFloat(key, std::numeric_limits<float>::quiet_NaN());
                return true;
            }
            if (columnType != SQLITE_FLOAT && columnType != SQLITE_INTEGER) return false;
            into.SetFloat(key, static_cast<float>(sqlite3_column_double(row, 3)));
            return true;
        }
        case kTypeString:
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT) return false;
            into.SetString(key, ColumnText(row, 4));
            return true;
        default:
            return false;
    }
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dataDir) : SqliteStore(dataDir, Options{}) {}

SqliteStore::SqliteStore(const std::filesystem::path& dataDir, Options options)
    : path_(dataDir / kFileName), options_(options) {
    Open();
}

SqliteStore::~SqliteStore() {
    Close();
}

void SqliteStore::Open() {
    std::error_code error;
    if (!path_.parent_path().empty()) fs::create_directories(path_.parent_path(), error);
    if (error) {
        Log::Error("store: cannot create data directory " + Quote(path_.parent_path()) + " (" +
                   error.message() + "); changes stay in memory only");
        return;
    }
    Status status = TryOpen();
    if (status.outcome == Outcome::Ok) return;
    if (status.outcome == Outcome::Corrupt && !options_.readOnly) {
        RecoverFromCorrupt(status.reason);
        return;
    }
    int loaded = LoadWithoutWriting();
    Log::Error(
        "store: cannot open " + Quote(path_) + " for writing (" + status.reason +
        "); changes stay in memory only, values read from the file: " + std::to_string(loaded));
}

SqliteStore::Status SqliteStore::StatusOf(sqlite3* db, int code) {
    return {IsAccessProblem(code) ? Outcome::Unavailable : Outcome::Corrupt, sqlite3_errmsg(db)};
}

SqliteStore::Status SqliteStore::TryOpen() {
    int flags =
        options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    Status status;
    if (code != SQLITE_OK) {
        status = StatusOf(db_, code);
    } else {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        status = CheckIntegrity();
    }
    if (status.outcome == Outcome::Ok) status = Configure();
    if (status.outcome == Outcome::Ok) status = LoadFrom(db_);
    if (status.outcome == Outcome::Ok) status = Prepare();
    if (status.outcome != Outcome::Ok) {
        Close();
        cache_.DeleteAll();
    }
    return status;
}

SqliteStore::Status SqliteStore::CheckIntegrity() {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return StatusOf(db_, code);
    Status status;
    code = sqlite3_step(check);
    if (code != SQLITE_ROW) {
        status = StatusOf(db_, code);
    } else if (std::string_view verdict = ColumnText(check, 0); verdict != "ok") {
        status = {Outcome::Corrupt, "integrity check: " + OneLine(verdict)};
    }
    sqlite3_finalize(check);
    return status;
}

SqliteStore::Status SqliteStore::Configure() {
    if (options_.readOnly) return {};
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kSchemaSql}) {
        int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return StatusOf(db_, code);
    }
    return {};
}

SqliteStore::Status SqliteStore::LoadFrom(sqlite3* db) {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db, kSelectSql, -1, &select, nullptr);
    if (code != SQLITE_OK) return StatusOf(db, code);
    int skipped = 0;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        if (!LoadRow(select, cache_)) ++skipped;
    }
    Status status = code == SQLITE_DONE ? Status{} : StatusOf(db, code);
    sqlite3_finalize(select);
    if (status.outcome != Outcome::Ok) {
        cache_.DeleteAll();
    } else if (skipped > 0) {
        Log::Error("store: ignored " + std::to_string(skipped) + " unreadable entries in " +
                   Quote(path_));
    }
    return status;
}

SqliteStore::Status SqliteStore::Prepare() {
    struct {
        const char* sql;
        sqlite3_stmt** statement;
    } const statements[] = {{kPutSql, &putStatement_},
                            {kDeleteSql, &deleteStatement_},
                            {kDeleteAllSql, &deleteAllStatement_}};
    for (const auto& s : statements) {
        int code =
            sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (code != SQLITE_OK) return StatusOf(db_, code);
    }
    return {};
}

void SqliteStore::RecoverFromCorrupt(const std::string& reason) {
    std::string moveError;
    fs::path moved = MoveAside(moveError);
    if (moved.empty()) {
        Log::Error("store: " + Quote(path_) + " is unreadable (" + reason +
                   ") and could not be moved aside (" + moveError +
                   "); starting on defaults, changes stay in memory only");
        return;
    }
    Status fresh = TryOpen();
    std::string what = "store: " + Quote(path_) + " was unreadable (" + reason + "); moved it to " +
                       Quote(moved) + ", starting on defaults";
    if (fresh.outcome != Outcome::Ok) {
        what += "; a fresh store could not be created (" + fresh.reason +
                "), changes stay in memory only";
    }
    Log::Error(what);
}

fs::path SqliteStore::MoveAside(std::string& error) {
    fs::path base = path_;
    base += ".corrupt-" + TimeStamp();
    fs::path target = base;
    std::error_code code;
    for (int n = 2; fs::exists(target, code); ++n) {
        target = base;
        target += "-";
        target += std::to_string(n);
    }
    fs::rename(path_, target, code);
    if (code) {
        error = code.message();
        return {};
    }
    // A stale log beside a fresh file would be replayed into it, so the companions go along.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        fs::path from = path_;
        from += suffix;
        fs::path to = target;
        to += suffix;
        if (fs::exists(from, code)) fs::rename(from, to, code);
    }
    return target;
}

int SqliteStore::LoadWithoutWriting() {
    // immutable=1 reads a write-ahead-log file without creating its -shm beside it, which a
    // read-only directory refuses.
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(FileUri(path_, "immutable=1").c_str(), &db,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (code == SQLITE_OK) LoadFrom(db);
    sqlite3_close_v2(db);
    return static_cast<int>(cache_.Size());
}

void SqliteStore::Close() {
    for (sqlite3_stmt** statement : {&putStatement_, &deleteStatement_, &deleteAllStatement_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqliteStore::BeginPut(std::string_view key, int type) {
    if (!IsPersistent()) return false;
    sqlite3_bind_text(putStatement_, 1, TextOrEmpty(key), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    sqlite3_bind_int(putStatement_, 2, type);
    for (int column = 3; column <= 5; ++column) sqlite3_bind_null(putStatement_, column);
    return true;
}

void SqliteStore::Run(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) != SQLITE_DONE) FailWrites(sqlite3_errmsg(db_));
    sqlite3_reset(statement);
}

void SqliteStore::BeginBatch() {
    if (batchDepth_++ > 0 || !IsPersistent()) return;
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        FailWrites(sqlite3_errmsg(db_));
        return;
    }
    inTransaction_ = true;
}

void SqliteStore::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !inTransaction_) return;
    inTransaction_ = false;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    std::string reason = sqlite3_errmsg(db_);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    FailWrites(reason.c_str());
}

void SqliteStore::FailWrites(const char* reason) {
    writeFailed_ = true;
    Log::Error("store: writing " + Quote(path_) + " failed (" + reason +
               "); changes stay in memory only");
}

void SqliteStore::SetInt(std::string_view key, int value) {
    cache_.SetInt(key, value);
    if (!BeginPut(key, kTypeInt)) return;
    sqlite3_bind_int(putStatement_, 3, value);
    Run(putStatement_);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    cache_.SetFloat(key, value);
    if (!BeginPut(key, kTypeFloat)) return;
    sqlite3_bind_double(putStatement_, 4, value);
    Run(putStatement_);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    cache_.SetString(key, value);
    if (!BeginPut(key, kTypeString)) return;
    sqlite3_bind_text(putStatement_, 5, TextOrEmpty(value), static_cast<int>(value.size()),
                      SQLITE_STATIC);
    Run(putStatement_);
}

void SqliteStore::DeleteKey(std::string_view key) {
    if (!cache_.HasKey(key)) return;
    cache_.DeleteKey(key);
    if (!IsPersistent()) return;
    sqlite3_bind_text(deleteStatement_, 1, TextOrEmpty(key), static_cast<int>(key.size()),
                      SQLITE_STATIC);
    Run(deleteStatement_);
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    if (IsPersistent()) Run(deleteAllStatement_);
}

}  // namespace pf
