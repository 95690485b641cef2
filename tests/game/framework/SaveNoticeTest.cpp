// The player hears once, through a host toast, that progress is not reaching the disk.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/framework/SaveNotice.h"
#include "platform/Runtime.h"
#include "platform/store/MemoryStore.h"
#include "tests/game/bridge/BridgeFixture.h"

namespace gg::test {
namespace {

using Problem = pf::KeyValueStore::SaveProblem;

// A store whose saving trouble the test decides.
class TroubledStore : public pf::MemoryStore {
  public:
    using KeyValueStore::ReportProblem;
};

class SaveNoticeTest : public Veltra::test::BridgeFixture {
  protected:
    // Installs the store, with a problem it has from the start, and the notice beside it.
    TroubledStore& Start(Problem atStart) {
        auto owned = std::make_unique<TroubledStore>();
        TroubledStore& store = *owned;
        store.ReportProblem(atStart);
        runtime.SetStore(std::move(owned));
        runtime.scene.CreateNode("GameApp")->AddComponent<SaveNotice>();
        RunFrames(1);
        return store;
    }

    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const pf::HostCall& call : Calls()) {
            if (call.method == "AppToast" && !call.args.empty() && call.args[0])
                texts.push_back(*call.args[0]);
        }
        return texts;
    }
};

TEST_F(SaveNoticeTest, AFailingSaveIsToldOnceASessionHoweverOftenItFails) {
    TroubledStore& store = Start(Problem::None);
    EXPECT_TRUE(Toasts().empty());
    store.ReportProblem(Problem::WriteFailed);
    EXPECT_EQ(Toasts(), std::vector<std::string>{SaveNotice::kCannotSaveToast});
    store.ReportProblem(Problem::None);
    store.ReportProblem(Problem::WriteFailed);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(SaveNoticeTest, AFolderHeldByAnotherGameIsToldAtTheStart) {
    Start(Problem::InUseElsewhere);
    EXPECT_EQ(Toasts(), std::vector<std::string>{SaveNotice::kInUseToast});
}

}  // namespace
}  // namespace gg::test
