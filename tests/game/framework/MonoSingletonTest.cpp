/*
 * Checks which instance of a MonoSingleton survives when a second one is created, and that the
 * instance pointer is cleared when its owner goes. Manager is a minimal subclass, and Create()
 * puts each one on its own active node. Registration happens during AddComponent, so results can
 * be checked without running a frame.
 */
#include "game/framework/MonoSingleton.h"
#include "platform/scene/Weak.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class Manager : public MonoSingleton<Manager> {
  public:
    // The flag comes in through the constructor because creation already reads it; set after
    // AddComponent it would be too late.
    explicit Manager(bool persistent) { isNotDestroyOnLoad = persistent; }
};

class MonoSingletonTest : public pf::test::RuntimeFixture {
  protected:
    Manager* Create(const char* name, bool persistent) {
        return runtime.scene.CreateNode(name)->AddComponent<Manager>(persistent);
    }
};

TEST_F(MonoSingletonTest, ASecondInstanceReplacesOrRemovesItself) {
    struct Case {
        bool firstPersistent;
        bool secondPersistent;
        bool secondIsDuplicate;
    };
    // Only the second instance's flag decides: a persistent newcomer gives way to whoever is
    // there, while a plain one takes over, even from a persistent first.
    const Case cases[] = {
        {false, false, false},
        {true, false, false},
        {false, true, true},
        {true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firstPersistent << "/" << c.secondPersistent);
        Manager* first = Create("first", c.firstPersistent);
        Manager* second = Create("second", c.secondPersistent);
        pf::Weak<pf::Node> secondNode = second->GetNode();

        EXPECT_EQ(second->IsThisDestroy(), c.secondIsDuplicate);
        EXPECT_EQ(Manager::Ins(), c.secondIsDuplicate ? first : second);
        EXPECT_EQ(first->GetNode()->DontDestroyOnLoad(), c.firstPersistent);
        // A duplicate is gone at once, during its own creation.
        EXPECT_EQ(secondNode.IsAlive(), !c.secondIsDuplicate);
        RunFrames(1);
        EXPECT_EQ(secondNode.IsAlive(), !c.secondIsDuplicate);
        // Persistent nodes go too, so the next case starts without an instance.
        runtime.scene.DestroyAll();
        EXPECT_EQ(Manager::Ins(), nullptr);
    }
}

TEST_F(MonoSingletonTest, AFreshPersistentInstanceRegistersOnceTheFirstIsGone) {
    Manager* first = Create("first", true);
    pf::Node::Destroy(first->GetNode());
    RunFrames(1);
    EXPECT_EQ(Manager::Ins(), nullptr);
    Manager* next = Create("next", true);
    EXPECT_FALSE(next->IsThisDestroy());
    EXPECT_EQ(Manager::Ins(), next);
}

}  // namespace
}  // namespace gg
