// What the SQLite store does when the process dies, the file is damaged or the disk says no.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "StoreFileHelpers.h"
#include "StoreTestDir.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace pf {
namespace {

namespace fs = std::filesystem;

// A child changes a saved store in every way a game does, saves and dies at once; the parent then
// has to find each change.
TEST(SqliteStoreDurability, APutSurvivesSigkillRightAfterItReturns) {
    StoreTestDir dir;
    const fs::path data = dir.Path() / "data";
    {
        // Closed before the fork, because an SQLite connection must not be carried into a child
        // process. "gone" exists so that the child has something to delete.
        SqliteStore store(data);
        store.SetInt("gone", 1);
        store.SetInt("score", 1);
    }
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        SqliteStore store(data);
        // A failed assertion in the child would not reach the parent's test result, so the child
        // reports by exit code: 2 for a store that cannot write, 3 if the kill did not work.
        if (!store.IsPersistent()) _exit(2);
        store.DeleteKey("gone");
        store.SetFloat("volume", 0.54f);
        store.SetString("name", "gem");
        store.SetInt("score", 42);
        // The promise starts here: what was put before Save returns must survive the kill on the
        // next line.
        store.Save();
        raise(SIGKILL);
        _exit(3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    // The killed child never closed the store, so its changes were not yet checkpointed.
    EXPECT_TRUE(fs::exists(data / "store.db-wal"));

    LogCapture log;
    SqliteStore store(data);
    EXPECT_EQ(store.GetInt("score", 0), 42);
    EXPECT_EQ(store.GetFloat("volume", 0.0f), 0.54f);
    EXPECT_EQ(store.GetString("name", ""), "gem");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A batch reaches the disk whole or not at all: a kill before its end keeps
// none of its writes, a kill right after keeps all of them.
TEST(SqliteStoreDurability, ABatchIsKeptWholeOrNotAtAll) {
    // False leaves the outer batch open at the kill, true closes it first; everything else is the
    // same.
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended ? "killed after the batch" : "killed inside the batch");
        StoreTestDir dir;
        const fs::path data = dir.Path() / "data";
        {
            SqliteStore store(data);
            store.SetInt("coins", 500);
        }
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            SqliteStore store(data);
            if (!store.IsPersistent()) _exit(2);
            store.BeginBatch();
            store.BeginBatch();  // nested: only the outermost end commits
            store.SetInt("coins", 0);
            // Closes only the inner batch. If it committed, the run killed inside the batch would
            // read 0 coins instead of 500.
            store.EndBatch();
            store.SetInt("hammers", 2);
            // The outermost end commits by itself; no Save follows.
            if (ended) store.EndBatch();
            raise(SIGKILL);
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        LogCapture log;
        SqliteStore store(data);
        // Either both writes are there, 0 coins and 2 hammers, or neither is, 500 coins and the
        // default -1. A mix would mean coins paid for nothing.
        EXPECT_EQ(store.GetInt("coins", -1), ended ? 0 : 500);
        EXPECT_EQ(store.GetInt("hammers", -1), ended ? 2 : -1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

// Writes a store with enough entries to span several pages, closed cleanly.
void WriteValidStore(const fs::path& data) {
    // 300 values of 100 bytes come to 30,000 bytes, more than seven pages of 4096. The store
    // closes on return, so the bytes are all in store.db.
    SqliteStore store(data);
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
}

std::string Garbage(size_t size) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

struct CorruptCase {
    const char* name;
    // Leaves a damaged store.db in the data directory.
    std::function<void(const fs::path& data)> damage;
};

class SqliteStoreCorruptTest : public testing::TestWithParam<CorruptCase> {};

// Whatever the damage, the old file must be set aside unchanged, a new one must take its place,
// and the loss must be logged once with the path of the kept file.
TEST_P(SqliteStoreCorruptTest, IsMovedAsideKeptAndReplacedByAFreshStore) {
    StoreTestDir dir;
    const fs::path data = dir.Path() / "data";
    fs::create_directories(data);
    GetParam().damage(data);
    // Taken after the damage and before the open, as the kept file has to match the damaged bytes
    // and not the valid ones.
    const std::string original = ReadBytes(data / "store.db");
    {
        LogCapture log;
        SqliteStore store(data);
        // Some cases did hold key1, so reading the default 9 shows that the new store takes
        // nothing over from the old file.
        EXPECT_EQ(store.GetInt("key1", 9), 9);
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_TRUE(store.IsPersistent());
        store.SetInt("fresh", 1);

        std::vector<fs::path> moved = MovedAside(data);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(ReadBytes(moved[0]), original);
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(moved[0].string()));
    }
    LogCapture log;
    SqliteStore reopened(data);
    EXPECT_EQ(reopened.GetInt("fresh", 0), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Still one kept file: the replacement is sound and is not moved aside in turn.
    EXPECT_EQ(MovedAside(data).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqliteStoreCorruptTest,
    testing::Values(
        CorruptCase{"Garbage",
                    [](const fs::path& data) { WriteBytes(data / "store.db", Garbage(8192)); }},
        CorruptCase{"ShortGarbage",
                    [](const fs::path& data) { WriteBytes(data / "store.db", "not a store"); }},
        CorruptCase{"GarbageAfterAValidHeader",
                    [](const fs::path& data) {
                        // The length is given because the header text ends in a NUL that belongs
                        // to it. 16 + 4080 bytes make one full page of 4096.
                        WriteBytes(data / "store.db",
                                   std::string("SQLite format 3\0", 16) + Garbage(4080));
                    }},
        CorruptCase{"DamagedPage",
                    [](const fs::path& data) {
                        WriteValidStore(data);
                        std::string bytes = ReadBytes(data / "store.db");
                        // Makes sure that the overwritten range lies inside the file, with more
                        // pages after it.
                        ASSERT_GT(bytes.size(), 3 * 4096u);
                        // Overwrites bytes 4096 to 8191 and leaves the start of the file, with the
                        // header, as it was, so the file still looks like a database at first
                        // sight.
                        bytes.replace(4096, 4096, std::string(4096, '\xA5'));
                        WriteBytes(data / "store.db", bytes);
                    }},
        CorruptCase{"UnknownColumns",
                    [](const fs::path& data) {
                        // A sound database whose table lacks a column this store reads.
                        WriteValidStore(data);
                        std::string bytes = ReadBytes(data / "store.db");
                        size_t at = bytes.find("int_value");
                        ASSERT_NE(at, std::string::npos);
                        // The new name is as long as the old, nine bytes, so no offset in the file
                        // shifts. Searching again from the same place ends the loop, since the
                        // replaced text no longer matches.
                        for (; at != std::string::npos; at = bytes.find("int_value", at))
                            bytes.replace(at, 9, "int_vaxue");
                        WriteBytes(data / "store.db", bytes);
                    }}),
    [](const testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

// SQLite takes a file of zero bytes for a new database, so there is nothing to set aside. An
// existing but empty file can still mean lost data, hence the one error line.
TEST(SqliteStoreOpen, AnEmptyFileIsAFreshStoreNotACorruptOneAndSaysSo) {
    StoreTestDir dir;
    WriteBytes(dir.Path() / "store.db", "");
    LogCapture log;
    SqliteStore store(dir.Path());
    store.SetInt("a", 1);
    store.Save();
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(MovedAside(dir.Path()).empty());
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("is empty (0 bytes)"));
}

struct WriteFailureCase {
    const char* name;
    // Returns the store to test, opened where writing fails; keptFromFile tells whether the
    // values of an existing file are still readable there.
    std::function<std::unique_ptr<SqliteStore>(const fs::path& data)> open;
    bool keptFromFile;
    // Set where the failure depends on file permissions, which do not stop root.
    bool needsNonRoot;
};

class SqliteStoreWriteFailureTest : public testing::TestWithParam<WriteFailureCase> {};

// The store must go on answering from memory when it cannot write, and the file must end exactly
// as it began.
TEST_P(SqliteStoreWriteFailureTest, LogsOnceAndKeepsServingFromMemory) {
    if (GetParam().needsNonRoot && geteuid() == 0) {
        GTEST_SKIP() << "root writes regardless of permissions; ReadOnlyOpen covers this path";
    }
    StoreTestDir dir;
    const fs::path data = dir.Path() / "data";
    // This temporary closes at once, so "kept" is in store.db before its bytes are read for the
    // later comparison.
    SqliteStore(data).SetInt("kept", 1);
    const std::string before = ReadBytes(data / "store.db");
    {
        LogCapture log;
        std::unique_ptr<SqliteStore> store = GetParam().open(data);
        // Fifty rounds with a save each would give fifty messages if every failure were logged;
        // one is allowed.
        for (int i = 0; i < 50; ++i) {
            store->SetInt("n", i);
            store->SetFloat("f", static_cast<float>(i));
            store->SetString("s", std::to_string(i));
            store->Save();
        }
        EXPECT_EQ(store->GetInt("kept", 0), GetParam().keptFromFile ? 1 : 0);
        // The deletions change what this store answers, but not the file: "kept" is back when the
        // folder is opened again below.
        store->DeleteKey("kept");
        store->DeleteAll();
        store->SetInt("n", 50);

        EXPECT_EQ(store->GetInt("n", 0), 50);
        EXPECT_FALSE(store->HasKey("kept"));
        EXPECT_FALSE(store->IsPersistent());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    EXPECT_EQ(ReadBytes(data / "store.db"), before);
    // Gives the owner write access again after ReadOnlyDirectory; in the other cases it changes
    // nothing that matters here.
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::add);
    SqliteStore reopened(data);
    EXPECT_EQ(reopened.GetInt("kept", 0), 1);
    EXPECT_FALSE(reopened.HasKey("n"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SqliteStoreWriteFailureTest,
    testing::Values(WriteFailureCase{"ReadOnlyOpen",
                                     [](const fs::path& data) {
                                         return std::make_unique<SqliteStore>(
                                             data, SqliteStore::Options{.readOnly = true});
                                     },
                                     true, false},
                    WriteFailureCase{"ReadOnlyDirectory",
                                     [](const fs::path& data) {
                                         // 0555 allows reading and entering the directory but not
                                         // creating files, so SQLite cannot add its log beside
                                         // store.db, though the old values stay readable.
                                         fs::permissions(data, fs::perms(0555));
                                         return std::make_unique<SqliteStore>(data);
                                     },
                                     true, true},
                    WriteFailureCase{"DirectoryCannotBeCreated",
                                     [](const fs::path& data) {
                                         // Beneath a regular file no directory can exist, even for
                                         // root.
                                         return std::make_unique<SqliteStore>(data / "store.db" /
                                                                              "sub");
                                     },
                                     false, false}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pf
