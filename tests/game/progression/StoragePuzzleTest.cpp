/*
 * Checks the stored player values directly against the key-value store, without any dialogs:
 * defaults on a fresh store, adders, and the key built for each quest.
 */
#include "game/progression/StoragePuzzle.h"
#include "platform/store/KeyValueStore.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class StoragePuzzleTest : public pf::test::RuntimeFixture {};

TEST_F(StoragePuzzleTest, FreshStoreDefaults) {
    EXPECT_EQ(StoragePuzzle::GetHammer(), 1);
    EXPECT_EQ(StoragePuzzle::GetRefresh(), 2);
    EXPECT_EQ(StoragePuzzle::GetScoreBest(), 1);
    for (int v : {StoragePuzzle::CoinGet(), StoragePuzzle::DateGet(), StoragePuzzle::ProgressGet(),
                  StoragePuzzle::WheelGet(), StoragePuzzle::GetHelpIndex(),
                  StoragePuzzle::QuestProgressGet(1), StoragePuzzle::QuestStateGet(4)}) {
        EXPECT_EQ(v, 0);
    }
}

TEST_F(StoragePuzzleTest, AddersGoNegativeAndQuestKeysAreSeparate) {
    StoragePuzzle::CoinSet(10);
    // The adder returns the new total and does not clamp at zero: 10 - 30 gives -20, which is also
    // what gets stored.
    EXPECT_EQ(StoragePuzzle::CoinAdd(-30), -20);
    EXPECT_EQ(StoragePuzzle::CoinGet(), -20);
    StoragePuzzle::QuestStateSet(3, 1);
    // The fallback of -1 tells a missing key from a stored value.
    EXPECT_EQ(runtime.Store().GetInt("KeyQuestState_3", -1), 1);
    EXPECT_FALSE(runtime.Store().HasKey("KeyQuestState_2"));
    EXPECT_EQ(StoragePuzzle::QuestProgressAdd(2, 5), 5);
    EXPECT_EQ(runtime.Store().GetInt("KeyQuestProgress_2", -1), 5);
}

}  // namespace
}  // namespace gg
