// The game's persistent store: one SQLite file in the data directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/CommitMarker.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/StoreLock.h"

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_value;

namespace pf {

// Puts change an in-memory copy, which every read comes from; Save() writes the changed keys
// in one transaction, durable when it returns (write-ahead log, synchronous=FULL: one fsync).
// A put that changes nothing writes nothing.
// Trouble with the files never stops the game and never silently loses what they held; each
// case logs one line and keeps the damaged original:
// - A file that is not a readable store is renamed to "store.db.corrupt-<time>", another
//   program's SQLite file to "store.db.foreign-<time>" (with their companion files); a fresh
//   store starts on defaults. A 0-byte file is taken as a fresh store.
// - Each row carries a checksum; a damaged row, or one this code cannot read, is moved to the
//   table kv_aside and reads as missing. So is a row before a put of another type replaces it.
// - Commits are counted in the file and beside it (CommitMarker); when the file holds fewer
//   than the count says, the write-ahead log was damaged or deleted: it is copied aside and
//   the most recent state SQLite can still read is used.
// - A failed save keeps every change in memory and is tried again with the next change; once
//   writing works, everything changed meanwhile is written. Problem() tells the game.
// - A second store on the same folder (another game) only reads and never writes.
class SqliteStore : public KeyValueStore {
  public:
    static constexpr std::string_view kFileName = "store.db";
    static constexpr std::string_view kLockSuffix = "-lock";
    // Marks files written by this store ("GemG"); files of other programs carry another id.
    static constexpr int kApplicationId = 0x47656D47;

    struct Options {
        // Opens the file read-only, so every write fails as on a write-protected medium and
        // nothing on disk is ever changed or moved.
        bool readOnly = false;
    };

    // Creates dataDir when missing and opens or creates dataDir/store.db.
    explicit SqliteStore(const std::filesystem::path& dataDir);
    SqliteStore(const std::filesystem::path& dataDir, Options options);
    // Saves what is left.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    std::optional<Type> TypeOf(std::string_view key) const override { return cache_.TypeOf(key); }
    int GetInt(std::string_view key, int def) const override;
    float GetFloat(std::string_view key, float def) const override;
    std::string GetString(std::string_view key, std::string_view def) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;

    // False while changes stay in memory only.
    bool IsPersistent() const { return db_ != nullptr && writable_ && !failing_; }
    // Keys changed since the last commit that reached the disk.
    std::size_t PendingChanges() const { return pending_.size() + (clearAll_ ? 1 : 0); }

  private:
    enum class Outcome { Ok, Corrupt, Foreign, Unavailable };
    struct Status {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };
    struct DamagedRow {
        sqlite3_value* key;
        std::string reason;
    };

    void Open();
    bool TakeLock();
    Status TryOpen();
    Status CheckIntegrity();
    Status CheckOwner();
    void CheckCommits();
    Status Configure();
    Status Migrate();
    Status LoadFrom(sqlite3* db);
    Status Prepare();
    void SetDamagedAside();
    void ForgetDamaged();
    void Recover(Outcome outcome, const std::string& reason);
    void OpenWithoutWriting(const std::string& why);
    int LoadWithoutWriting();
    void Close();

    void NoteTypeMismatch(std::string_view key, Type wanted) const;
    void BeforePut(std::string_view key, Type type);
    void MarkChanged(std::string_view key);
    bool Commit();
    bool WritePending();
    bool WriteValue(const std::string& key);
    bool Run(sqlite3_stmt* statement);
    bool Exec(const char* sql);
    void CommitFailed();

    std::filesystem::path path_;
    Options options_;
    MemoryStore cache_;
    std::unique_ptr<StoreLock> lock_;
    CommitMarker marker_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
    int version_ = 0;
    std::int64_t commits_ = 0;
    std::vector<DamagedRow> damaged_;
    sqlite3_stmt* putStatement_ = nullptr;
    sqlite3_stmt* deleteStatement_ = nullptr;
    sqlite3_stmt* deleteAllStatement_ = nullptr;
    sqlite3_stmt* asideStatement_ = nullptr;
    sqlite3_stmt* commitsStatement_ = nullptr;

    // Changed keys (written, or deleted when no longer in the cache), in key order.
    std::set<std::string, std::less<>> pending_;
    // Keys whose stored row is kept aside before a put of another type replaces it.
    std::set<std::string, std::less<>> asides_;
    bool clearAll_ = false;
    bool failing_ = false;
    bool changedSinceFailure_ = false;
    std::string failure_;
    mutable std::set<std::string, std::less<>> mismatchReported_;
};

}  // namespace pf
