// The game's persistent store: one SQLite file in the data directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pf {

// Every put is durable when it returns (write-ahead log, synchronous=FULL), so Save() has
// nothing left to do. Reads come from an in-memory copy and never touch the disk.
// Trouble with the file never stops the game, and each case logs one error line:
// - A file that is not a readable store is renamed to "store.db.corrupt-<time>" (kept, never
//   deleted, with its -wal/-shm files) and a fresh store starts on defaults.
// - When the file cannot be opened or written (read-only directory, full disk), the store keeps
//   working on its in-memory values; changes from then on are lost at exit.
class SqliteStore : public KeyValueStore {
  public:
    static constexpr std::string_view kFileName = "store.db";

    struct Options {
        // Opens the file read-only, so every write fails as on a write-protected medium and
        // nothing on disk is ever changed or moved.
        bool readOnly = false;
    };

    // Creates dataDir when missing and opens or creates dataDir/store.db.
    explicit SqliteStore(const std::filesystem::path& dataDir);
    SqliteStore(const std::filesystem::path& dataDir, Options options);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    int GetInt(std::string_view key, int def) const override { return cache_.GetInt(key, def); }
    float GetFloat(std::string_view key, float def) const override {
        return cache_.GetFloat(key, def);
    }
    std::string GetString(std::string_view key, std::string_view def) const override {
        return cache_.GetString(key, def);
    }

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // One transaction: one commit (one fsync) for all the writes inside.
    void BeginBatch() override;
    void EndBatch() override;
    void Save() override {}

    // False once changes stay in memory only.
    bool IsPersistent() const { return db_ != nullptr && !writeFailed_; }

  private:
    enum class Outcome { Ok, Corrupt, Unavailable };
    struct Status {
        Outcome outcome = Outcome::Ok;
        std::string reason;
    };

    void Open();
    static Status StatusOf(sqlite3* db, int code);
    Status TryOpen();
    Status CheckIntegrity();
    Status Configure();
    Status Prepare();
    Status LoadFrom(sqlite3* db);
    void RecoverFromCorrupt(const std::string& reason);
    std::filesystem::path MoveAside(std::string& error);
    int LoadWithoutWriting();
    void Close();

    bool BeginPut(std::string_view key, int type);
    void Run(sqlite3_stmt* statement);
    void FailWrites(const char* reason);

    std::filesystem::path path_;
    Options options_;
    MemoryStore cache_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* putStatement_ = nullptr;
    sqlite3_stmt* deleteStatement_ = nullptr;
    sqlite3_stmt* deleteAllStatement_ = nullptr;
    bool writeFailed_ = false;
    int batchDepth_ = 0;
    bool inTransaction_ = false;
};

}  // namespace pf
