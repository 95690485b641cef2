/*
 * Keeps a copy of the values in memory, answers reads from it, and writes the changed keys to an
 * SQLite file in one transaction on Save(). Opening takes the lock, checks the file's integrity,
 * owner and commit count, and only then loads the rows and brings the layout up to date. A corrupt
 * or foreign file is moved aside and replaced; one that cannot be accessed is read if possible,
 * and changes then stay in memory. Setters record which keys changed, not their values, so a
 * failed commit can be repeated with the latest values.
 */
#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/store/RowCheck.h"
#include "platform/store/StoreFiles.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// Codes of the "type" column.
constexpr int kTypeInt = 1;
// The codes are kept in the file and enter each row's checksum, so changing one makes existing
// rows read as damaged.
constexpr int kTypeFloat = 2;
constexpr int kTypeString = 3;

// The layout of the file: 0 for the first one (no checksums, no application id), 2 with
// checksums, the aside table and the commit count.
constexpr int kVersion = 2;

// How long a put waits for another connection's lock before it counts as failed.
constexpr int kBusyTimeoutMs = 1000;

// real_value has no declared type: REAL affinity would keep -0.0 as the integer 0.
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value, text_value TEXT) WITHOUT ROWID";
// Migrate() runs this right after kSchemaSql, so a new file and one of the first layout end up
// with the same columns.
constexpr const char* kAddCheckSql = "ALTER TABLE kv ADD COLUMN row_check INTEGER";
// The copied columns have no declared type, so a damaged value is kept as it was found, and no key
// constraint, so one key can be set aside many times.
constexpr const char* kAsideSchemaSql =
    "CREATE TABLE IF NOT EXISTS kv_aside (key, type, int_value, real_value, text_value, "
    "row_check, reason TEXT, at INTEGER)";
// The CHECK allows a single row, which kCommitsSql replaces at each commit.
constexpr const char* kCommitsSchemaSql =
    "CREATE TABLE IF NOT EXISTS kv_commits (id INTEGER PRIMARY KEY CHECK (id = 1), "
    "count INTEGER NOT NULL)";
// LoadRow() reads these columns by position, so their order must match its indices 0 to 5.
constexpr const char* kSelectSql =
    "SELECT key, type, int_value, real_value, text_value, row_check FROM kv";
// The first layout has no row_check; the NULL keeps the column positions the same for LoadRow().
constexpr const char* kSelectFirstSql =
    "SELECT key, type, int_value, real_value, text_value, NULL FROM kv";
constexpr const char* kPutSql =
    "INSERT OR REPLACE INTO kv (key, type, int_value, real_value, text_value, row_check) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kDeleteSql = "DELETE FROM kv WHERE key = ?1";
constexpr const char* kDeleteAllSql = "DELETE FROM kv";
// Copies the row as the file holds it, not as the cache does. For a key with no row it inserts
// nothing and still succeeds.
constexpr const char* kAsideSql =
    "INSERT INTO kv_aside SELECT key, type, int_value, real_value, text_value, row_check, ?2, "
    "?3 FROM kv WHERE key = ?1";
constexpr const char* kCommitsSql = "INSERT OR REPLACE INTO kv_commits (id, count) VALUES (1, ?1)";

// Problems of access rather than content: the file may be sound, so it stays where it is.
bool IsAccessProblem(int code) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_READ is
    // 266, and 266 & 0xff gives 10, SQLITE_IOERR.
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
        // Codes such as SQLITE_NOTADB or SQLITE_CORRUPT end here; the callers turn them into
        // Outcome::Corrupt, which lets Open() move the file aside.
        default:
            return false;
    }
}

// sqlite3_bind_text binds NULL for a null pointer, even with length 0.
const char* TextOrEmpty(std::string_view text) {
    return text.data() ? text.data() : "";
}

// Without a copy: text must outlive the statement's next step.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, TextOrEmpty(text), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

// The integrity verdict lists one problem per line; the log wants one line, and a short one.
std::string OneLine(std::string_view text) {
    // The limit applies to the input. Each newline then grows to two characters, so the result can
    // be somewhat longer.
    constexpr size_t kMaxLength = 160;
    std::string line;
    for (char c : text.substr(0, kMaxLength))
        line += c == '\n' ? std::string("; ") : std::string(1, c);
    if (text.size() > kMaxLength) line += "...";
    return line;
}

// A key as the log shows it, quoted; the log escapes any control character in it.
std::string Shown(std::string_view key) {
    std::string shown(1, '"');
    shown += key;
    shown += '"';
    return shown;
}

const char* TypeName(MemoryStore::Type type) {
    switch (type) {
        case MemoryStore::Type::Int:
            return "an integer";
        case MemoryStore::Type::Float:
            return "a float";
        case MemoryStore::Type::String:
            return "a text";
    }
    return "a value";
}

// The view points into SQLite's memory and ends with the statement's next step, reset or finalize.
// The text is fetched before its length because fetching may convert the value, and the length
// must be that of the converted text.
std::string_view ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, sqlite3_column_bytes(row, column)) : std::string_view();
}

// The checksum of a row as it is written; a float is checked by the 64 bits SQLite keeps, a NaN
// (which SQLite keeps as NULL) by none.
std::int64_t CheckOf(std::string_view key, int type, std::int64_t number, std::string_view text) {
    return RowCheck().Add(key).Add(type).Add(number).Add(text).Value();
}

// The bits of a value, by memcpy: the browser build's standard library has no std::bit_cast.
template <typename To, typename From>
To BitsOf(From value) {
    static_assert(sizeof(To) == sizeof(From));
    To bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

std::int64_t FloatBits(double value) {
    // A NaN comes back from the file as NULL, without its bits, so writing and loading both use 0
    // for it.
    return std::isnan(value) ? 0 : BitsOf<std::int64_t>(value);
}

int Version(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = 0;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        version = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
    return version;
}

// Reads the first column of the first row. The fallback covers both a failing query and an empty
// result, so callers pick the value that leads to the cautious branch.
std::int64_t IntegerOf(sqlite3* db, const char* sql, std::int64_t otherwise) {
    sqlite3_stmt* statement = nullptr;
    std::int64_t value = otherwise;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
}

// The problem is phrased to follow "its ..." in the log and in the aside table, and stays empty
// for a good row.
struct RowReading {
    bool ok = true;
    std::string problem;
};

// Copies one row into the store when it is one this code wrote and its checksum (when the file
// has them) still matches.
RowReading LoadRow(sqlite3_stmt* row, bool checked, MemoryStore& into) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return {false, "its key is not a text"};
    std::string_view key = ColumnText(row, 0);
    int type = sqlite3_column_int(row, 1);
    std::int64_t number = 0;
    std::string_view text;
    switch (type) {
        case kTypeInt:
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER)
                return {false, "its integer is missing"};
            number = sqlite3_column_int64(row, 2);
            // The column holds 64 bits but the store's integers are int. A value such as
            // 3000000000 is refused here rather than changed by the cast below.
            if (number < std::numeric_limits<int>::min() ||
                number > std::numeric_limits<int>::max())
                return {false, "its integer is out of range"};
            break;
        case kTypeFloat: {
            int columnType = sqlite3_column_type(row, 3);
            // SQLite stores a NaN as NULL.
            if (columnType != SQLITE_NULL && columnType != SQLITE_FLOAT &&
                columnType != SQLITE_INTEGER)
                return {false, "its float is not a number"};
            number = columnType == SQLITE_NULL ? 0 : FloatBits(sqlite3_column_double(row, 3));
            break;
        }
        case kTypeString:
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT) return {false, "its text is missing"};
            text = ColumnText(row, 4);
            break;
        default:
            return {false, "its type code " + std::to_string(type) + " is unknown"};
    }
    // A row without a checksum counts as damaged in a file that should have them. For the first
    // layout checked is false and column 5 is not looked at.
    if (checked && (sqlite3_column_type(row, 5) != SQLITE_INTEGER ||
                    sqlite3_column_int64(row, 5) != CheckOf(key, type, number, text))) {
        return {false, "its checksum does not match"};
    }
    // The store is touched only after all tests have passed, so a refused row leaves no trace in
    // it.
    if (type == kTypeInt) into.SetInt(key, static_cast<int>(number));
    if (type == kTypeFloat) {
        into.SetFloat(key, sqlite3_column_type(row, 3) == SQLITE_NULL
                               ? std::numeric_limits<float>::quiet_NaN()
                               : static_cast<float>(sqlite3_column_double(row, 3)));
    }
    if (type == kTypeString) into.SetString(key, text);
    return {};
}

// The key of a row that could not be read, as well as it can be shown.
std::string KeyOfRow(sqlite3_stmt* row) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
    return text ? std::string(text, sqlite3_column_bytes(row, 0)) : std::string("(no key)");
}

}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dataDir) : SqliteStore(dataDir, Options{}) {}

// The marker's path is built from path_, so path_ has to be initialized before marker_.
SqliteStore::SqliteStore(const std::filesystem::path& dataDir, Options options)
    : path_(dataDir / kFileName), options_(options), marker_(fs::path(path_) += "-commits") {
    Open();
}

SqliteStore::~SqliteStore() {
    // Save() returns without writing while a batch is open, or after a failure with no change
    // since, so changes can still be pending after it.
    Save();
    if (PendingChanges() > 0 && writable_) {
        Log::Error("store: " + std::to_string(PendingChanges()) +
                   " changes could not be saved to " + StoreFiles::Quote(path_) +
                   " before closing (" + failure_ + ")");
    }
    Close();
    ForgetDamaged();
}

void SqliteStore::ForgetDamaged() {
    // The keys are copies made by sqlite3_value_dup, which this store owns and has to free.
    for (DamagedRow& row : damaged_) sqlite3_value_free(row.key);
    damaged_.clear();
}

void SqliteStore::Open() {
    std::error_code error;
    if (!path_.parent_path().empty()) fs::create_directories(path_.parent_path(), error);
    if (error) {
        Log::Error("store: cannot create data directory " + StoreFiles::Quote(path_.parent_path()) +
                   " (" + error.message() + "); changes stay in memory only");
        ReportProblem(SaveProblem::WriteFailed);
        return;
    }
    // The lock comes before the test for an empty file and the marker write below, so a second
    // game changes neither. On false, TakeLock() has already loaded and reported what it could.
    if (!TakeLock()) return;
    // SQLite takes a file of 0 bytes for a new database and would open it without complaint, so
    // the loss has to be noticed before TryOpen().
    if (!options_.readOnly && StoreFiles::IsEmptyFile(path_)) {
        std::int64_t lost = marker_.Read().value_or(0);
        // Reset so that CheckCommits() does not report the same loss again.
        marker_.Write(0);
        Log::Error("store: " + StoreFiles::Quote(path_) + " is empty (0 bytes)" +
                   (lost > 0 ? "; the " + std::to_string(lost) + " commits it had are lost" : "") +
                   "; starting a fresh store in it");
    }
    Status status = TryOpen();
    if (status.outcome == Outcome::Ok) return;
    // Only bad content leads to Recover(), which moves the file. An access problem, or a store
    // opened read-only, leaves the file where it is.
    if (status.outcome != Outcome::Unavailable && !options_.readOnly) {
        Recover(status.outcome, status.reason);
        return;
    }
    OpenWithoutWriting("cannot open " + StoreFiles::Quote(path_) + " for writing (" +
                       status.reason + ")");
}

bool SqliteStore::TakeLock() {
    if (options_.readOnly) return true;
    fs::path lockPath = path_;
    lockPath += std::string(kLockSuffix);
    lock_ = std::make_unique<StoreLock>(lockPath);
    // Only a lock held by another game stops the opening; in the other states the store goes on
    // and writes.
    if (lock_->GetState() != StoreLock::State::HeldElsewhere) return true;
    int loaded = LoadWithoutWriting();
    Log::Error("store: another game is using " + StoreFiles::Quote(path_.parent_path()) +
               "; this one saves nothing, values read from the file: " + std::to_string(loaded));
    ReportProblem(SaveProblem::InUseElsewhere);
    return false;
}

// Each step runs only when the one before it succeeded, and the order matters. CheckOwner() comes
// before Configure(), so the journal mode of another program's file is not changed; it also sets
// version_, which CheckCommits() and Migrate() use. LoadFrom() fills the cache from which
// Migrate() rewrites the rows of a first-layout file.
SqliteStore::Status SqliteStore::TryOpen() {
    int flags =
        options_.readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    writable_ = !options_.readOnly;
    Status status;
    if (code != SQLITE_OK) {
        status = {IsAccessProblem(code) ? Outcome::Unavailable : Outcome::Corrupt,
                  sqlite3_errmsg(db_)};
    } else {
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        status = CheckIntegrity();
    }
    if (status.outcome == Outcome::Ok) status = CheckOwner();
    if (status.outcome == Outcome::Ok && writable_) CheckCommits();
    if (status.outcome == Outcome::Ok) status = Configure();
    if (status.outcome == Outcome::Ok) status = LoadFrom(db_);
    if (status.outcome == Outcome::Ok && writable_) status = Migrate();
    if (status.outcome != Outcome::Ok) {
        // SQLite can hand back a connection even when opening fails, so it is closed on every
        // failure. The cache and the damaged rows are emptied as well, because Recover() or
        // LoadWithoutWriting() may load again.
        Close();
        cache_.DeleteAll();
        ForgetDamaged();
        return status;
    }
    // Needs the statements Migrate() has prepared. A failure here does not fail the opening, since
    // the damaged rows are already left out of the cache.
    if (writable_) SetDamagedAside();
    ForgetDamaged();
    return status;
}

// sqlite3_open_v2 reads little or nothing of the file, so a file that is no database usually shows
// up here first.
SqliteStore::Status SqliteStore::CheckIntegrity() {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    Status status;
    if (code == SQLITE_OK) code = sqlite3_step(check);
    if (code != SQLITE_ROW) {
        status = {IsAccessProblem(code) ? Outcome::Unavailable : Outcome::Corrupt,
                  sqlite3_errmsg(db_)};
    } else if (std::string_view verdict = ColumnText(check, 0); verdict != "ok") {
        status = {Outcome::Corrupt, "integrity check: " + OneLine(verdict)};
    }
    sqlite3_finalize(check);
    return status;
}

SqliteStore::Status SqliteStore::CheckOwner() {
    std::int64_t id = IntegerOf(db_, "PRAGMA application_id", 0);
    // Read before the early return, because later steps need the version of our own files too.
    version_ = Version(db_);
    if (id == kApplicationId) return {};
    if (id != 0) {
        // A negative id is widened to 64 bits and prints as 16 digits: "0x", 16 digits and the
        // terminator make 19 characters, which fit.
        char hex[24];
        std::snprintf(hex, sizeof hex, "0x%08llX", static_cast<unsigned long long>(id));
        return {Outcome::Foreign, std::string("application id ") + hex};
    }
    // The first layout had no application id: a file is ours when it has no tables but ours.
    std::int64_t others = IntegerOf(db_,
                                    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                    "name NOT IN ('kv', 'kv_aside', 'kv_commits')",
                                    1);
    if (others > 0 || version_ > kVersion) {
        return {Outcome::Foreign, "tables of another program, no application id"};
    }
    return {};
}

void SqliteStore::CheckCommits() {
    // Set before any return, because Commit() counts on from it. A version 2 file that has seen no
    // commit has no row yet and gives 0.
    commits_ = version_ >= kVersion ? IntegerOf(db_, "SELECT count FROM kv_commits", 0) : 0;
    std::optional<std::int64_t> expected = marker_.Read();
    // A marker that lags behind is normal, as it is never synced. Only a larger count means loss:
    // with 40 in the file and 43 in the marker, 3 commits are gone.
    if (!expected || *expected <= commits_) return;
    fs::path wal = path_;
    wal += "-wal";
    std::string what = "store: " + StoreFiles::Quote(path_) + " holds " + std::to_string(commits_) +
                       " commits but " + std::to_string(*expected) +
                       " were made: the write-ahead log ";
    std::error_code code;
    if (fs::exists(wal, code) && fs::file_size(wal, code) > 0) {
        std::string error;
        // Copied now, before later writes of this session can overwrite the log.
        fs::path copy = StoreFiles::CopyAside(wal, "damaged", error);
        what += "is damaged; kept it as " +
                (copy.empty() ? "nothing (" + error + ")" : StoreFiles::Quote(copy));
    } else {
        what += "is missing";
    }
    Log::Error(what + "; using the most recent state still readable, the last " +
               std::to_string(*expected - commits_) + " commits are lost");
    // Said once: the next start compares with what this one writes.
    marker_.Write(commits_);
}

SqliteStore::Status SqliteStore::Configure() {
    if (!writable_) return {};
    // With synchronous=FULL the log is synced at each commit. Commit() relies on that when it
    // writes the marker afterwards.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (!Exec(sql)) return {Outcome::Unavailable, sqlite3_errmsg(db_)};
    }
    return {};
}

SqliteStore::Status SqliteStore::LoadFrom(sqlite3* db) {
    // Asks this connection instead of using version_, since LoadWithoutWriting() comes here with a
    // connection CheckOwner() has not seen.
    bool checked = Version(db) >= kVersion;
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db, checked ? kSelectSql : kSelectFirstSql, -1, &select, nullptr);
    if (code != SQLITE_OK) {
        // Copied first, because the next query on the same connection replaces the message.
        std::string reason = sqlite3_errmsg(db);
        // A fresh file has no table yet.
        bool fresh = IntegerOf(db, "SELECT count(*) FROM sqlite_schema", 1) == 0;
        return fresh ? Status{} : Status{Outcome::Corrupt, reason};
    }
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        RowReading reading = LoadRow(select, checked, cache_);
        if (reading.ok) continue;
        std::string key = KeyOfRow(select);
        // The column's value is only valid until the next step, so it is duplicated. It is kept as
        // an SQLite value, not a string, so SetDamagedAside() can find a key that is not a text.
        damaged_.push_back({sqlite3_value_dup(sqlite3_column_value(select, 0)), reading.problem});
        Log::Error("store: the entry " + Shown(key) + " in " + StoreFiles::Quote(path_) +
                   " is damaged (" + reading.problem + "); it reads as missing" +
                   (writable_ ? " and is kept in the table kv_aside" : ""));
    }
    Status status = code == SQLITE_DONE
                        ? Status{}
                        : Status{IsAccessProblem(code) ? Outcome::Unavailable : Outcome::Corrupt,
                                 sqlite3_errmsg(db)};
    sqlite3_finalize(select);
    // A read that breaks off halfway must not leave part of the rows behind as if they were all.
    if (status.outcome != Outcome::Ok) cache_.DeleteAll();
    return status;
}

SqliteStore::Status SqliteStore::Migrate() {
    // The tables exist already, so only the statements are needed.
    if (version_ >= kVersion) return Prepare();
    // One transaction: a file either has the new layout with a checksum on every row, or the
    // first layout as it was.
    bool ok = Exec("BEGIN IMMEDIATE") && Exec(kSchemaSql) && Exec(kAddCheckSql) &&
              Exec(kAsideSchemaSql) && Exec(kCommitsSchemaSql);
    Status status;
    // The statements name tables and columns created just above, so they cannot be prepared
    // earlier.
    if (ok) status = Prepare();
    ok = ok && status.outcome == Outcome::Ok;
    // The first layout's rows are trusted once and get their checksums now.
    for (const std::string& key : cache_.Keys()) ok = ok && WriteValue(key);
    ok = ok && Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) &&
         Exec(("PRAGMA user_version=" + std::to_string(kVersion)).c_str()) && Exec("COMMIT");
    if (ok) {
        version_ = kVersion;
        return {};
    }
    if (status.outcome == Outcome::Ok) status = {Outcome::Unavailable, failure_};
    // Some errors make SQLite roll back by itself. Autocommit is on again then, and another
    // ROLLBACK would fail.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    return status;
}

SqliteStore::Status SqliteStore::Prepare() {
    struct {
        const char* sql;
        sqlite3_stmt** statement;
    } const statements[] = {{kPutSql, &putStatement_},
                            {kDeleteSql, &deleteStatement_},
                            {kDeleteAllSql, &deleteAllStatement_},
                            {kAsideSql, &asideStatement_},
                            {kCommitsSql, &commitsStatement_}};
    for (const auto& s : statements) {
        int code =
            sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        // Statements prepared before the failure stay in their members until Close() finalizes
        // them.
        if (code != SQLITE_OK) return {Outcome::Corrupt, sqlite3_errmsg(db_)};
    }
    return {};
}

void SqliteStore::SetDamagedAside() {
    if (damaged_.empty()) return;
    // One transaction for all rows: no entry can be deleted from kv without its copy in kv_aside.
    bool ok = Exec("BEGIN IMMEDIATE");
    for (const DamagedRow& row : damaged_) {
        if (!ok) break;
        // Bound with its original type, so that the comparison key = ?1 also matches a key that is
        // not a text.
        sqlite3_bind_value(asideStatement_, 1, row.key);
        const std::string reason = "damaged: " + row.reason;
        BindText(asideStatement_, 2, reason);
        sqlite3_bind_int64(asideStatement_, 3, std::time(nullptr));
        ok = Run(asideStatement_);
        sqlite3_bind_value(deleteStatement_, 1, row.key);
        // Deleted only after the copy succeeded, because the copy reads the row from kv.
        ok = ok && Run(deleteStatement_);
    }
    if (ok && Exec("COMMIT")) return;
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    Log::Error("store: the damaged entries could not be moved aside (" +
               std::string(sqlite3_errmsg(db_)) + "); they stay where they are");
}

void SqliteStore::Recover(Outcome outcome, const std::string& reason) {
    const char* label = outcome == Outcome::Foreign ? "foreign" : "corrupt";
    const char* state =
        outcome == Outcome::Foreign ? "belongs to another program" : "was unreadable";
    std::string moveError;
    fs::path moved = StoreFiles::MoveAside(path_, label, moveError);
    // The failed TryOpen() has closed the connection and emptied the cache. With db_ null, Save()
    // does not write to the file that is still there.
    if (moved.empty()) {
        Log::Error("store: " + StoreFiles::Quote(path_) + " " + state + " (" + reason +
                   ") and could not be moved aside (" + moveError +
                   "); starting on defaults, changes stay in memory only");
        ReportProblem(SaveProblem::WriteFailed);
        return;
    }
    // Calls TryOpen() and not Open(), so a second failure ends here instead of starting another
    // recovery.
    Status fresh = TryOpen();
    std::string what = "store: " + StoreFiles::Quote(path_) + " " + state + " (" + reason +
                       "); moved it to " + StoreFiles::Quote(moved) + ", starting on defaults";
    if (fresh.outcome != Outcome::Ok) {
        what += "; a fresh store could not be created (" + fresh.reason +
                "), changes stay in memory only";
        ReportProblem(SaveProblem::WriteFailed);
    }
    Log::Error(what);
}

void SqliteStore::OpenWithoutWriting(const std::string& why) {
    int loaded = LoadWithoutWriting();
    Log::Error("store: " + why + "; changes stay in memory only, values read from the file: " +
               std::to_string(loaded));
    ReportProblem(SaveProblem::WriteFailed);
}

int SqliteStore::LoadWithoutWriting() {
    // Set before loading, so LoadFrom() does not announce that damaged rows are kept in kv_aside.
    // The connections below are local and db_ stays null, so no later save can reach the file.
    writable_ = false;
    // A plain read-only open sees what another game has in its write-ahead log; immutable=1
    // still reads a file whose folder refuses the -shm file beside it.
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(StoreFiles::FileUri(path_, query).c_str(), &db,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        Status status{Outcome::Unavailable, ""};
        if (code == SQLITE_OK) status = LoadFrom(db);
        sqlite3_close_v2(db);
        // The second way is tried only when the first could not open or read the file. If both
        // fail, the cache is empty and the result is 0.
        if (status.outcome == Outcome::Ok) break;
    }
    return static_cast<int>(cache_.Size());
}

// Statements are finalized first, since sqlite3_close_v2 keeps a connection alive while any
// remain. Null pointers are accepted by both calls, so closing twice, or after a half-finished
// Prepare(), does no harm.
void SqliteStore::Close() {
    for (sqlite3_stmt** statement : {&putStatement_, &deleteStatement_, &deleteAllStatement_,
                                     &asideStatement_, &commitsStatement_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void SqliteStore::NoteTypeMismatch(std::string_view key, Type wanted) const {
    std::optional<Type> stored = cache_.TypeOf(key);
    // Logged once per key, as the game may read the same key on every frame.
    if (!stored || *stored == wanted || mismatchReported_.contains(key)) return;
    mismatchReported_.emplace(key);
    Log::Error("store: " + Shown(key) + " holds " + TypeName(*stored) + ", not " +
               TypeName(wanted) +
               ": the default is used, and the stored value is kept in the "
               "table kv_aside before anything replaces it");
}

int SqliteStore::GetInt(std::string_view key, int def) const {
    NoteTypeMismatch(key, Type::Int);
    return cache_.GetInt(key, def);
}

float SqliteStore::GetFloat(std::string_view key, float def) const {
    NoteTypeMismatch(key, Type::Float);
    return cache_.GetFloat(key, def);
}

std::string SqliteStore::GetString(std::string_view key, std::string_view def) const {
    NoteTypeMismatch(key, Type::String);
    return cache_.GetString(key, def);
}

// Must run before the cache is changed, because it compares the new type with the one still
// stored. Example: the file holds "level" as a float and SetInt("level", 3) is called. The key
// goes into asides_, and the next commit copies the float row to kv_aside as "replaced by an
// integer" before writing the integer.
void SqliteStore::BeforePut(std::string_view key, Type type) {
    std::optional<Type> stored = cache_.TypeOf(key);
    if (stored && *stored != type) {
        // A value of this session changing type is the program's choice; one that came from
        // the file is what an older or damaged copy left there, and is worth keeping.
        if (!pending_.contains(key)) NoteTypeMismatch(key, type);
        asides_.emplace(key);
    }
    MarkChanged(key);
}

void SqliteStore::MarkChanged(std::string_view key) {
    // Only the key is noted and the value is read from the cache at commit time, so ten puts to
    // one key in a frame write one row.
    if (!pending_.contains(key)) pending_.emplace(key);
    changedSinceFailure_ = true;
}

void SqliteStore::SetInt(std::string_view key, int value) {
    // Setting the value already held marks nothing as changed, so it causes no commit. The type is
    // tested first, which means the default 0 is never mistaken for a stored value.
    if (cache_.TypeOf(key) == Type::Int && cache_.GetInt(key, 0) == value) return;
    BeforePut(key, Type::Int);
    cache_.SetInt(key, value);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    // By bits: -0 differs from 0, and a NaN equals itself.
    if (cache_.TypeOf(key) == Type::Float &&
        BitsOf<std::uint32_t>(cache_.GetFloat(key, 0)) == BitsOf<std::uint32_t>(value))
        return;
    BeforePut(key, Type::Float);
    cache_.SetFloat(key, value);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    if (cache_.TypeOf(key) == Type::String && cache_.GetString(key, "") == value) return;
    BeforePut(key, Type::String);
    cache_.SetString(key, value);
}

void SqliteStore::DeleteKey(std::string_view key) {
    if (!cache_.HasKey(key)) return;
    // With the key gone from the cache but noted as pending, WriteValue() finds no type and
    // deletes the row.
    cache_.DeleteKey(key);
    MarkChanged(key);
}

void SqliteStore::DeleteAll() {
    cache_.DeleteAll();
    // Earlier changes are covered by clearing the table. Puts made after this are noted again and
    // written after the clearing: DeleteAll() then SetInt("a", 1) leaves exactly one row.
    pending_.clear();
    clearAll_ = true;
    changedSinceFailure_ = true;
}

void SqliteStore::Save() {
    // Within a batch the changes just collect; the outermost EndBatch() calls Save() again when
    // the depth is back at 0.
    if (PendingChanges() == 0 || InBatch()) return;
    // After a failure the next try waits for the next change: a full disk is not retried on
    // every frame.
    if (failing_ && !changedSinceFailure_) return;
    if (db_ != nullptr && writable_) {
        Commit();
    } else if (options_.readOnly) {
        failure_ = "the store was opened read-only";
        CommitFailed();
    }
}

bool SqliteStore::Commit() {
    // BEGIN IMMEDIATE takes the write lock at once, so another connection's lock shows here, after
    // the busy timeout, and not halfway through the rows.
    if (!Exec("BEGIN IMMEDIATE") || !WritePending() || !Exec("COMMIT")) {
        CommitFailed();
        return false;
    }
    // Counted and written to the marker only after COMMIT, so the marker cannot get ahead of the
    // database.
    ++commits_;
    marker_.Write(commits_);
    // Logged before pending_ is cleared, while the number of changes is still known.
    if (failing_) {
        Log::Info("store: saving to " + StoreFiles::Quote(path_) + " works again; " +
                  std::to_string(PendingChanges()) + " changes written");
        failing_ = false;
    }
    // Cleared before the listeners run, so a change made by a listener waits for the next save
    // instead of being forgotten.
    pending_.clear();
    asides_.clear();
    clearAll_ = false;
    ReportProblem(SaveProblem::None);
    ReportCommitted();
    return true;
}

bool SqliteStore::WritePending() {
    // Clearing comes first, as the pending keys were put or deleted after DeleteAll().
    if (clearAll_ && !Run(deleteAllStatement_)) return false;
    for (const std::string& key : pending_) {
        if (!WriteValue(key)) return false;
    }
    // Written in the same transaction as the values. With commits_ at 7 the row says 8; after
    // COMMIT commits_ and the marker become 8 too, and after a rollback all stay at 7.
    sqlite3_bind_int64(commitsStatement_, 1, commits_ + 1);
    return Run(commitsStatement_);
}

bool SqliteStore::WriteValue(const std::string& key) {
    // The old row has to be copied before the put or delete below replaces it. The reason reads
    // "replaced by nothing" when a key changed type and was then deleted before the commit.
    if (asides_.contains(key)) {
        std::optional<Type> type = cache_.TypeOf(key);
        // Bound without a copy, so it lives until the statement has run.
        const std::string reason =
            std::string("replaced by ") + (type ? TypeName(*type) : "nothing");
        BindText(asideStatement_, 1, key);
        BindText(asideStatement_, 2, reason);
        sqlite3_bind_int64(asideStatement_, 3, std::time(nullptr));
        if (!Run(asideStatement_)) return false;
    }
    std::optional<Type> type = cache_.TypeOf(key);
    if (!type) {
        BindText(deleteStatement_, 1, key);
        return Run(deleteStatement_);
    }
    BindText(putStatement_, 1, key);
    // Bindings survive a reset. Without this, an integer written after a text would carry that
    // text in its row.
    for (int column = 3; column <= 5; ++column) sqlite3_bind_null(putStatement_, column);
    std::int64_t number = 0;
    // Declared outside the branches because it is bound without a copy and must live until Run().
    std::string text;
    int code = kTypeInt;
    if (*type == Type::Int) {
        number = cache_.GetInt(key, 0);
        sqlite3_bind_int64(putStatement_, 3, number);
    } else if (*type == Type::Float) {
        code = kTypeFloat;
        // Widening a float to double is exact, so the cast in LoadRow() gives the same float back.
        double value = cache_.GetFloat(key, 0);
        number = FloatBits(value);
        sqlite3_bind_double(putStatement_, 4, value);
    } else {
        code = kTypeString;
        text = cache_.GetString(key, "");
        BindText(putStatement_, 5, text);
    }
    sqlite3_bind_int(putStatement_, 2, code);
    // Computed from the same number and text that LoadRow() will derive from the columns.
    sqlite3_bind_int64(putStatement_, 6, CheckOf(key, code, number, text));
    return Run(putStatement_);
}

bool SqliteStore::Run(sqlite3_stmt* statement) {
    bool ok = sqlite3_step(statement) == SQLITE_DONE;
    // The message is taken before the reset. The reset is done after a failure too, because a
    // statement has to be reset before it can be bound again.
    if (!ok) failure_ = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    return ok;
}

bool SqliteStore::Exec(const char* sql) {
    bool ok = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) failure_ = sqlite3_errmsg(db_);
    return ok;
}

void SqliteStore::CommitFailed() {
    // Kept aside because a failing ROLLBACK would overwrite failure_ with its own message.
    std::string reason = failure_;
    if (db_ != nullptr && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    failure_ = reason;
    // Holds back further tries until MarkChanged() or DeleteAll() sets it again. The pending keys
    // are left as they are, so the next try writes all of them.
    changedSinceFailure_ = false;
    // Only the first of several failures in a row is logged and reported; a successful Commit()
    // clears failing_.
    if (failing_) return;
    failing_ = true;
    Log::Error("store: saving to " + StoreFiles::Quote(path_) + " failed (" + reason + "); " +
               std::to_string(PendingChanges()) +
               " changes are kept in memory and saved again with the next change");
    ReportProblem(SaveProblem::WriteFailed);
}

}  // namespace pf
