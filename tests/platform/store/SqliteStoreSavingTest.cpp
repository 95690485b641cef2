// When the store writes: once per save for all changes, never for a put that changes nothing,
// again after a failure once the disk takes writes, and never while another game holds the
// folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "StoreFileHelpers.h"
#include "StoreTestDir.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/store/SqliteStore.h"

namespace pf {
namespace {

namespace fs = std::filesystem;
using SaveProblem = KeyValueStore::SaveProblem;

// Counts the commits that reached the disk.
struct CommitCounter {
    // The listener holds the address of this counter, so the counter must not move or die while
    // the store can still commit.
    explicit CommitCounter(KeyValueStore& store) {
        store.SetCommitListener([this] { ++commits; });
    }
    int commits = 0;
};

TEST(SqliteStoreSaving, ThePutsBeforeASaveShareOneCommitAndUnchangedPutsWriteNothing) {
    StoreTestDir dir;
    SqliteStore store(dir.Path());
    CommitCounter counter(store);
    store.SetInt("KeyCoin", 10);
    store.SetFloat("SoundVol", 0.5f);
    store.SetString("Name", "gem");
    store.Save();
    EXPECT_EQ(counter.commits, 1);

    store.SetInt("KeyCoin", 10);
    store.SetFloat("SoundVol", 0.5f);
    store.SetString("Name", "gem");
    // Deleting a key that does not exist is no change either, so it must not cause a commit.
    store.DeleteKey("never set");
    store.Save();
    EXPECT_EQ(counter.commits, 1);
    EXPECT_EQ(store.PendingChanges(), 0u);

    // -0 is not 0 and is written; a NaN is itself and is not written twice.
    store.SetFloat("SoundVol", 0.5f);
    // Counts on from 1: storing 0 makes 2, -0 makes 3, the first NaN makes 4 and the second adds
    // none. A plain == would get both wrong, as -0 == 0 is true and NaN == NaN is false.
    store.SetFloat("Zero", 0.0f);
    store.Save();
    store.SetFloat("Zero", -0.0f);
    store.Save();
    store.SetFloat("NaN", std::nanf(""));
    store.Save();
    store.SetFloat("NaN", std::nanf(""));
    store.Save();
    EXPECT_EQ(counter.commits, 4);
}

// Lets no file grow past one byte while alive, as a full disk does.
class FullDisk {
  public:
    FullDisk() {
        // By default SIGXFSZ ends the process when a file would pass the limit. Ignored, it lets
        // the write fail with an error that the store can handle.
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Only the soft limit is lowered; the hard one stays, so the destructor may raise it again
        // without privileges.
        limit.rlim_cur = 1;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        // The limit goes back first: with the handler restored earlier, a write in between could
        // still kill the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }
    // A copy would lift the limit in its own destructor while the first object is still meant to
    // hold it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST(SqliteStoreSaving, AFailedSaveIsTriedAgainAndWritesEverythingChangedMeanwhile) {
    StoreTestDir dir;
    // Declared outside the block because the listener refers to it and the store must not outlive
    // it.
    std::vector<SaveProblem> told;
    {
        SqliteStore store(dir.Path());
        store.SetProblemListener([&](SaveProblem problem) { told.push_back(problem); });
        store.SetInt("before", 1);
        store.Save();
        LogCapture log;
        {
            FullDisk full;
            // With the delete below, six saves fail in a row, yet one log line and one call of the
            // listener are expected. The last value of "during" is 4.
            for (int i = 0; i < 5; ++i) {
                store.SetInt("during", i);
                store.SetString("text" + std::to_string(i), std::string(5000, 'x'));
                store.Save();
            }
            store.DeleteKey("before");
            store.Save();
        }
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.Problem(), SaveProblem::WriteFailed);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(told, std::vector<SaveProblem>{SaveProblem::WriteFailed});

        // The first save with room again must also write what failed before: the texts, the last
        // "during" and the deletion of "before".
        store.SetInt("after", 3);
        store.Save();
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.Problem(), SaveProblem::None);
        // Still 1, so the message about working again is not logged as an error.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("works again"));
    }
    // Checked after the store has closed: the listener heard the failure and the recovery once
    // each.
    EXPECT_EQ(told, (std::vector<SaveProblem>{SaveProblem::WriteFailed, SaveProblem::None}));
    SqliteStore reopened(dir.Path());
    EXPECT_FALSE(reopened.HasKey("before"));
    EXPECT_EQ(reopened.GetInt("during", -1), 4);
    EXPECT_EQ(reopened.GetString("text4", "").size(), 5000u);
    EXPECT_EQ(reopened.GetInt("after", 0), 3);
}

TEST(SqliteStoreSaving, ASecondStoreOnTheSameFolderReadsSaysSoAndNeverWrites) {
    StoreTestDir dir;
    // Optional, so the first store can be closed by reset() before the last open, which would
    // otherwise be a second store on a folder in use.
    std::optional<SqliteStore> first(std::in_place, dir.Path());
    first->SetInt("KeyCoin", 10);
    first->Save();
    {
        LogCapture log;
        SqliteStore second(dir.Path());
        EXPECT_EQ(second.Problem(), SaveProblem::InUseElsewhere);
        EXPECT_FALSE(second.IsPersistent());
        // The value saved by the first store is readable although that store is still open.
        EXPECT_EQ(second.GetInt("KeyCoin", 0), 10);
        second.SetInt("KeyCoin", 99);
        second.SetInt("Second", 1);
        second.Save();
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("another game"));
    }
    // The first store must be able to save on after the second has come and gone.
    first->SetInt("First", 2);
    first->Save();
    EXPECT_EQ(first->Problem(), SaveProblem::None);
    first.reset();
    SqliteStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetInt("KeyCoin", 0), 10);
    EXPECT_EQ(reopened.GetInt("First", 0), 2);
    EXPECT_FALSE(reopened.HasKey("Second"));
}

TEST(SqliteStoreSaving, TheRuntimeSavesOnceAtTheEndOfEveryFrameThatChangedSomething) {
    StoreTestDir dir;
    Runtime rt;
    auto owned = std::make_unique<SqliteStore>(dir.Path());
    // Attached before ownership moves to the runtime. Moving the unique_ptr leaves the store at
    // its address, so the listener stays in place.
    CommitCounter counter(*owned);
    rt.SetStore(std::move(owned));
    rt.Store().SetInt("KeyCoin", 5);
    rt.Store().SetInt("KeyWheel", 2);
    // No Save is called here: the frame does it, and two puts make one commit.
    rt.Frame(1.0f / 45);
    EXPECT_EQ(counter.commits, 1);
    // A second connection sees committed data only, so reading 5 while the store is open proves
    // that the frame wrote it.
    RawDb raw(dir.Path() / "store.db");
    EXPECT_EQ(raw.Run("SELECT int_value FROM kv WHERE key = 'KeyCoin'"), "5");
    // Nothing changed since the last frame, so the count stays at 1.
    rt.Frame(1.0f / 45);
    EXPECT_EQ(counter.commits, 1);
}

}  // namespace
}  // namespace pf
