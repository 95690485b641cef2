// Damage the store notices instead of taking it for progress: a lost or broken write-ahead log,
// a changed row, a row of another type, another program's file; and the files of the first
// layout, which open with every value.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "StoreFileHelpers.h"
#include "StoreTestDir.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Runs saves in a child whose store is still open when it dies by SIGKILL, as a killed game's.
void KilledAfter(const fs::path& data, const std::function<void(SqliteStore&)>& saves) {
    // The child starts as a copy of the test process. The assertions here can only leave this
    // helper, so after a failure the calling test runs on.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log::SetStderr(false);
        // Never deleted: closing the store would let SQLite fold the log into store.db and remove
        // it, and the tests need that log left behind.
        auto* store = new SqliteStore(data);
        saves(*store);
        raise(SIGKILL);
        // Reached only if raise fails. _exit skips the test runner's own shutdown in the child,
        // and code 3 makes WIFSIGNALED false, so the parent's assertion fails and prints the
        // status.
        _exit(3);
    }
    int status = 0;
    // Waiting also ensures the child is gone, with its file locks, before the caller touches the
    // files.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
}

struct WalCase {
    // Used as the suffix of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    // Runs after the kill and before the next open, while no process has the store open.
    std::function<void(const fs::path& wal)> damage;
    // False where the damage leaves no log file that could be kept.
    bool keptAside;
};

class SqliteStoreWalTest : public testing::TestWithParam<WalCase> {};

// Builds two layers: a clean close puts score 1 into store.db, then a killed child leaves its
// later scores in the log. After the damage the store may fall back to any whole commit but may
// not pass the loss over in silence.
TEST_P(SqliteStoreWalTest, ADamagedOrMissingLogIsReportedKeptAndTheLastValidStateUsed) {
    StoreTestDir dir;
    const fs::path data = dir.Path() / "data";
    {
        // Closing at the end of this block moves both values into store.db, so they are there even
        // when the whole log is lost.
        SqliteStore store(data);
        store.SetInt("score", 1);
        store.SetString("name", "checkpointed");
    }
    KilledAfter(data, [](SqliteStore& store) {
        // Each round changes the value and saves, giving 39 commits in a row. Damage in the middle
        // of the log then leaves some of them valid and breaks the later ones.
        for (int score = 2; score <= 40; ++score) {
            store.SetInt("score", score);
            store.Save();
        }
    });
    const fs::path wal = data / "store.db-wal";
    ASSERT_TRUE(fs::exists(wal));
    GetParam().damage(wal);
    // Read before the store opens, because opening moves the log away. The empty text for a
    // deleted log is never compared, since that case keeps no file.
    const std::string damaged = fs::exists(wal) ? ReadBytes(wal) : "";
    {
        LogCapture log;
        SqliteStore store(data);
        int score = store.GetInt("score", 0);
        // 1 means nothing but store.db was used, 39 that all commits but the last were replayed.
        // 40 would mean that the damage cost nothing, and 0 that the older state was lost too.
        EXPECT_GE(score, 1);
        EXPECT_LT(score, 40);
        EXPECT_EQ(store.GetString("name", ""), "checkpointed");
        EXPECT_TRUE(store.IsPersistent());
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("write-ahead log"));
        std::vector<fs::path> kept = MovedAside(data, "store.db-wal.damaged-");
        ASSERT_EQ(kept.size(), GetParam().keptAside ? 1u : 0u);
        if (!kept.empty()) {
            // The kept log must equal the damaged one byte for byte, so it has to be set aside
            // before anything writes to it.
            EXPECT_EQ(ReadBytes(kept[0]), damaged);
            EXPECT_TRUE(log.Contains(kept[0].string()));
        }
        // A write after the recovery shows that the store still works; the end of the block closes
        // it, and the reopened store must find 41.
        store.SetInt("score", 41);
    }
    // A fresh capture: the damage was reported by the open before, and a second open has nothing
    // left to report.
    LogCapture log;
    SqliteStore reopened(data);
    EXPECT_EQ(reopened.GetInt("score", 0), 41);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Logs, SqliteStoreWalTest,
    testing::Values(
        WalCase{"Deleted", [](const fs::path& wal) { fs::remove(wal); }, false},
        WalCase{"Zeroed",
                [](const fs::path& wal) { WriteBytes(wal, std::string(fs::file_size(wal), '\0')); },
                true},
        WalCase{"BitFlipped",
                [](const fs::path& wal) {
                    // Flips one bit in the middle and keeps the size. SQLite checks a checksum on
                    // each frame of the log and stops replaying at the first that fails, so the
                    // commits ahead of the flip still count.
                    std::string bytes = ReadBytes(wal);
                    bytes[bytes.size() / 2] ^= 0x10;
                    WriteBytes(wal, bytes);
                },
                true},
        WalCase{"CutShort",
                [](const fs::path& wal) { fs::resize_file(wal, fs::file_size(wal) / 3); }, true}),
    [](const testing::TestParamInfo<WalCase>& info) { return info.param.name; });

// The counterpart to the damaged logs: a log left by a kill is normal, so all five saves must come
// back and nothing may be logged as an error.
TEST(SqliteStoreWal, AnIntactLogAfterAKillIsReplayedWithoutAWord) {
    StoreTestDir dir;
    KilledAfter(dir.Path(), [](SqliteStore& store) {
        for (int score = 1; score <= 5; ++score) {
            store.SetInt("score", score);
            store.Save();
        }
    });
    // Created before the store, so that errors logged while it opens are counted too.
    LogCapture log;
    SqliteStore store(dir.Path());
    EXPECT_EQ(store.GetInt("score", 0), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Writes three keys and closes; then change alters the file behind the store's back.
struct RowCase {
    const char* name;
    // The key whose row is changed; the test expects this one, and no other, to read as missing.
    const char* key;
    // Runs on the closed store.db, when every row is in the main file and no log could bring back
    // the old content.
    std::function<void(const fs::path& file)> change;
};

class SqliteStoreRowTest : public testing::TestWithParam<RowCase> {};

// Follows one bad row through two opens: the first logs it and moves it from kv to kv_aside, the
// second finds nothing wrong.
TEST_P(SqliteStoreRowTest, ADamagedRowIsLoggedByKeyKeptAsideAndReadAsMissing) {
    StoreTestDir dir;
    {
        SqliteStore store(dir.Path());
        store.SetInt("KeyProgress", 500);
        store.SetInt("PuzzleHelpIndex", 3);
        store.SetString("Name", "gemgridplayer");
        store.SetInt("KeyCoin", 120);
    }
    GetParam().change(dir.Path() / "store.db");
    const std::string key = GetParam().key;
    {
        LogCapture log;
        SqliteStore store(dir.Path());
        EXPECT_FALSE(store.HasKey(key));
        // No case touches KeyCoin, so it shows that one bad row does not cost its neighbours.
        EXPECT_EQ(store.GetInt("KeyCoin", 0), 120);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("\"" + key + "\""));
    }
    // Looks at the tables directly, after the store has closed. The key is pasted into the SQL
    // unescaped, so case keys must not contain a single quote.
    RawDb raw(dir.Path() / "store.db");
    EXPECT_EQ(raw.Run("SELECT count(*) FROM kv_aside WHERE key = '" + key + "'"), "1");
    EXPECT_EQ(raw.Run("SELECT count(*) FROM kv WHERE key = '" + key + "'"), "0");
    // With the row out of kv, the same damage is not reported again at each start.
    LogCapture log;
    SqliteStore reopened(dir.Path());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// An UPDATE yields no rows, so the expected text is empty. The raw connection goes out of scope
// here, before the test opens the store.
void Sql(const fs::path& file, const std::string& sql) {
    RawDb raw(file);
    EXPECT_EQ(raw.Run(sql), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SqliteStoreRowTest,
    testing::Values(RowCase{"AFlippedBitInAText", "Name",
                            [](const fs::path& file) {
                                // Changes the fourth letter, 'g' (0x67), to 'f' (0x66), giving
                                // "gemfridplayer". Length and page layout stay the same, so SQLite
                                // itself sees a sound file and only a check on the row's content
                                // can notice.
                                std::string bytes = ReadBytes(file);
                                size_t at = bytes.find("gemgridplayer");
                                ASSERT_NE(at, std::string::npos);
                                bytes[at + 3] ^= 0x01;
                                WriteBytes(file, bytes);
                            }},
                    RowCase{"AChangedInteger", "KeyProgress",
                            [](const fs::path& file) {
                                // 500 becomes 2548, which differs by the single bit 2048. It is
                                // still a valid integer, so the value alone gives no sign of the
                                // change.
                                Sql(file,
                                    "UPDATE kv SET int_value = 2548 WHERE key = 'KeyProgress'");
                            }},
                    RowCase{"AChangedType", "PuzzleHelpIndex",
                            [](const fs::path& file) {
                                // Type 2 marks a float, while the row was written as an integer,
                                // so its type and its filled column no longer agree.
                                Sql(file, "UPDATE kv SET type = 2 WHERE key = 'PuzzleHelpIndex'");
                            }},
                    RowCase{"AnUnknownType", "PuzzleHelpIndex",
                            [](const fs::path& file) {
                                Sql(file, "UPDATE kv SET type = 9 WHERE key = 'PuzzleHelpIndex'");
                            }},
                    RowCase{"AMissingChecksum", "KeyProgress",
                            [](const fs::path& file) {
                                // In the current layout a row without a checksum counts as
                                // damaged, although files of the first layout, which had none,
                                // open normally.
                                Sql(file,
                                    "UPDATE kv SET row_check = NULL WHERE key = 'KeyProgress'");
                            }}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// A mismatch of types is not damage: the read returns its default and logs once, and the old row
// is copied to kv_aside only when a put is about to overwrite it.
TEST(SqliteStoreTypes, ARowOfAnotherTypeIsLoggedOnceAndKeptAsideBeforeItIsReplaced) {
    StoreTestDir dir;
    // The temporary store is destroyed at the end of this statement, which closes the file before
    // the next open.
    SqliteStore(dir.Path()).SetFloat("KeyCoin", 3.5f);
    {
        LogCapture log;
        SqliteStore store(dir.Path());
        // The default 0 comes back, not 3.5 cut down to 3. The second read repeats it to show that
        // the message is not logged per read.
        EXPECT_EQ(store.GetInt("KeyCoin", 0), 0);
        EXPECT_EQ(store.GetInt("KeyCoin", 0), 0);
        store.SetInt("KeyCoin", 10);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("\"KeyCoin\" holds a float"));
    }
    RawDb raw(dir.Path() / "store.db");
    // The float survives in kv_aside with its type, although the key now holds the integer 10.
    EXPECT_EQ(raw.Run("SELECT real_value FROM kv_aside WHERE key = 'KeyCoin' AND type = 2"), "3.5");
    EXPECT_EQ(SqliteStore(dir.Path()).GetInt("KeyCoin", 0), 10);
}

struct ForeignCase {
    const char* name;
    // The last statement run on the file, and the one that marks it as another program's.
    const char* sql;
};

class SqliteStoreForeignTest : public testing::TestWithParam<ForeignCase> {};

// The file has a kv table with a KeyCoin row, so a matching table name must not be enough for the
// store to adopt it.
TEST_P(SqliteStoreForeignTest, AnotherProgramsFileIsMovedAsideAndNeverWritten) {
    StoreTestDir dir;
    {
        RawDb raw(dir.Path() / "store.db");
        for (const char* sql :
             {"CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
              "NOT NULL, int_value INTEGER, real_value, text_value TEXT)",
              "INSERT INTO kv VALUES ('KeyCoin', 1, 5, NULL, NULL)", GetParam().sql})
            EXPECT_EQ(raw.Run(sql), "");
    }
    // Taken once the raw connection is gone, so these are the final bytes the moved file has to
    // match.
    const std::string original = ReadBytes(dir.Path() / "store.db");
    {
        LogCapture log;
        SqliteStore store(dir.Path());
        EXPECT_FALSE(store.HasKey("KeyCoin"));
        // This put must land in the new store.db; the comparison below shows that the moved file
        // did not receive it.
        store.SetInt("KeyCoin", 1);
        std::vector<fs::path> moved = MovedAside(dir.Path(), "store.db.foreign-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(moved[0]), original);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("another program"));
    }
    RawDb raw(dir.Path() / "store.db");
    // The replacement carries the store's own id in the database header, which tells it apart from
    // a file with a foreign id such as 1234.
    EXPECT_EQ(raw.Run("PRAGMA application_id"), std::to_string(SqliteStore::kApplicationId));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreForeignTest,
    testing::Values(ForeignCase{"OtherTables", "CREATE TABLE notes (id INTEGER, body TEXT)"},
                    ForeignCase{"OtherApplicationId", "PRAGMA application_id = 1234"}),
    [](const testing::TestParamInfo<ForeignCase>& info) { return info.param.name; });

// Files written by the first layout of the store (before checksums and the application id),
// committed beside this test: one closed cleanly, one left by a killed game with its log.
fs::path FirstLayoutFile(const char* name) {
    // The directory is a string macro set by the build. Tests copy these files and open the copy,
    // because opening a store can change its files.
    return fs::path(GEMGRID_TEST_SOURCE_DIR) / "platform" / "store" / "data" / name;
}

// The two files share most values; killed selects the ones that differ: KeyCoin, Name and
// AfterKill.
void ExpectFirstLayoutValues(const SqliteStore& store, bool killed) {
    const std::vector<std::pair<const char*, int>> ints = {
        {"KeyCoin", killed ? 4321 : 1234},
        {"KeyDate", 20261224},
        {"KeyProgress", 500},
        {"KeyProgressTotal", 3},
        {"KeyWheel", 4},
        {"PuzzlePropHammer", 7},
        {"PuzzlePropRefresh", 0},
        {"PuzzleScoreBest", 98765},
        {"PuzzleHelpIndex", 3},
        {"KeyQuestProgress_1", 10},
        {"KeyQuestProgress_4", 40},
        {"KeyQuestState_1", 1},
        {"KeyQuestState_2", 0},
        {"IntMin", std::numeric_limits<int>::min()},
        {"IntMax", std::numeric_limits<int>::max()},
    };
    // The default -1 is not among the expected values, so a missing key cannot pass, not even
    // where 0 is expected.
    for (const auto& [key, value] : ints) EXPECT_EQ(store.GetInt(key, -1), value) << key;
    EXPECT_EQ(store.GetFloat("SoundVol", 1), 0.0f);
    EXPECT_EQ(store.GetFloat("MusicVol", 1), 0.54f);
    // -0 compares equal to 0, so only the sign bit shows that it survived. The default 1 has none.
    EXPECT_TRUE(std::signbit(store.GetFloat("NegZero", 1)));
    EXPECT_TRUE(std::isnan(store.GetFloat("NaN", 1)));
    EXPECT_EQ(store.GetFloat("Inf", 1), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("Tiny", 1), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(store.GetString("Empty", "?"), "");
    EXPECT_EQ(store.GetString("Name", ""), killed ? "after kill" : "gem \xe5\xae\x9d\xe7\x9f\xb3");
    // The s suffix keeps all three characters; a plain literal would end at the NUL and compare as
    // "a".
    EXPECT_EQ(store.GetString("WithNul", ""), "a\0b"s);
    EXPECT_EQ(store.GetString("", ""), "empty key");
    EXPECT_FALSE(store.HasKey("Deleted"));
    EXPECT_EQ(store.GetInt("AfterKill", -1), killed ? 77 : -1);
}

class SqliteStoreFirstLayoutTest : public testing::TestWithParam<bool> {};

TEST_P(SqliteStoreFirstLayoutTest, OpensWithEveryValueAndKeepsThemAfterwards) {
    const bool killed = GetParam();
    StoreTestDir dir;
    fs::copy_file(FirstLayoutFile(killed ? "killed.db" : "closed.db"), dir.Path() / "store.db");
    // SQLite looks for a log named after its database plus "-wal", so the log has to be renamed
    // along with the file it belongs to.
    if (killed) fs::copy_file(FirstLayoutFile("killed.db-wal"), dir.Path() / "store.db-wal");
    // One capture spans both opens, so neither may log an error.
    LogCapture log;
    {
        SqliteStore store(dir.Path());
        ExpectFirstLayoutValues(store, killed);
        EXPECT_TRUE(store.IsPersistent());
    }
    SqliteStore reopened(dir.Path());
    ExpectFirstLayoutValues(reopened, killed);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // The dot in the prefix matches names such as store.db.foreign-, but not the log store.db-wal,
    // which may exist while reopened is open.
    EXPECT_TRUE(MovedAside(dir.Path(), "store.db.").empty());
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStoreFirstLayoutTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "LeftByAKill" : "ClosedCleanly";
                         });

}  // namespace
}  // namespace pf
