/*
 * Checks when component hooks run as nodes are activated, updated, copied and destroyed. Probe
 * components write each hook call into one shared journal, and the tests compare it with the
 * expected order or search it for single entries. Some hooks run inside the call that causes them,
 * while Start, Update and deferred destruction need a frame, so where a test runs its frames
 * decides what the journal holds.
 */
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Weak.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

// Global so that entries can still be read after the probe that wrote them is destroyed.
std::vector<std::string> journal;

// Writes "tag.Hook" for each call. Updates are written only when logUpdates is set, but onUpdate
// runs either way, after the entry.
class Probe : public Component {
  public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { journal.push_back(tag_ + ".Awake"); }
    void OnEnable() override { journal.push_back(tag_ + ".OnEnable"); }
    void Start() override { journal.push_back(tag_ + ".Start"); }
    void Update() override {
        if (logUpdates) journal.push_back(tag_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { journal.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag_ + ".OnDestroy"); }

    bool logUpdates = false;
    std::function<void()> onUpdate;

  private:
    std::string tag_;
};

class LifecycleTest : public RuntimeFixture {
  protected:
    // The journal is shared by all the tests here, so entries of an earlier one must go before the
    // next begins.
    void SetUp() override { journal.clear(); }
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderAcrossActivationAndDestruction) {
    Node* node = runtime.scene.CreateNode("a");
    Probe* probe = node->AddComponent<Probe>("p");
    probe->logUpdates = true;
    // Awake and OnEnable have already run when AddComponent returns; Start waits for the first
    // frame and comes just before the first Update.
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
    journal.clear();
    node->SetActive(false);
    RunFrames(1);
    node->SetActive(true);
    // Only marks the node: it still gets its Update in the next frame and is disabled and
    // destroyed after that. Switching it back on brought OnEnable alone, with no second Awake or
    // Start.
    Node::Destroy(node);
    EXPECT_EQ(runtime.scene.Root().ChildCount(), 1) << "destroy waits for the end of the frame";
    RunFrames(1);
    EXPECT_EQ(journal,
              (Journal{"p.OnDisable", "p.OnEnable", "p.Update", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_EQ(runtime.scene.Root().ChildCount(), 0);
}

TEST_F(LifecycleTest, InactiveSubtreeWakesOnlyWhenActivated) {
    auto detached = std::make_unique<Node>("tpl");
    // Switched off before the probe is added, so that neither adding it nor joining the scene
    // wakes it.
    detached->SetActive(false);
    detached->AddComponent<Probe>("p");
    Node* node = runtime.scene.AddRoot(std::move(detached));
    EXPECT_TRUE(journal.empty());
    node->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));
}

TEST_F(LifecycleTest, WeakHandleReadsNoneAfterDestruction) {
    Node* node = runtime.scene.CreateNode("a");
    Probe* probe = node->AddComponent<Probe>("p");
    Weak<Node> weakNode(node);
    Weak<Probe> weakProbe(probe);
    Node::Destroy(node);
    // The handle follows the real end of the node, not the request, so it stays alive until the
    // frame has run.
    EXPECT_TRUE(weakNode.IsAlive());
    RunFrames(1);
    EXPECT_FALSE(weakNode.IsAlive());
    EXPECT_FALSE(weakProbe.IsAlive());
}

TEST_F(LifecycleTest, DestroyingOthersDuringUpdateIsSafe) {
    Node* a = runtime.scene.CreateNode("a");
    Node* b = runtime.scene.CreateNode("b");
    Probe* pa = a->AddComponent<Probe>("a");
    Probe* pb = b->AddComponent<Probe>("b");
    // Without this the count of b's updates would be zero whatever happened.
    pb->logUpdates = true;
    Weak<Node> weakB(b);
    // Runs again in the second frame, when b is long gone; a raw pointer captured here would
    // dangle.
    pa->onUpdate = [weakB] { Node::DestroyImmediate(weakB.Get()); };
    RunFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 0);
    EXPECT_EQ(runtime.scene.Root().ChildCount(), 1);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheSamePass) {
    Node* a = runtime.scene.CreateNode("a");
    Probe* pa = a->AddComponent<Probe>("a");
    pa->onUpdate = [&] {
        // The size check lets the second probe be added only once, however many frames run.
        if (a->GetComponent<Probe>() == pa && a->Components().size() == 1)
            a->AddComponent<Probe>("late");
    };
    RunFrames(1);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "late.Start"), journal.end());
}

TEST_F(LifecycleTest, ClearKeepsSurvivors) {
    Node* keep = runtime.scene.CreateNode("keep");
    keep->SetDontDestroyOnLoad(true);
    runtime.scene.CreateNode("drop");
    runtime.scene.Clear();
    ASSERT_EQ(runtime.scene.Root().ChildCount(), 1);
    EXPECT_EQ(runtime.scene.Root().GetChild(0)->Name(), "keep");
}

TEST_F(LifecycleTest, PrefabBuildsFreshCopies) {
    // The function builds a new tree on each call, so two copies mean two separate probes and two
    // Awakes.
    Prefab prefab("cell", [] {
        auto n = std::make_unique<Node>("cell");
        n->CreateChild("icon");
        n->AddComponent<Probe>("cell");
        return n;
    });
    Node* parent = runtime.scene.CreateNode("table");
    Node* first = prefab.Instantiate(*parent);
    Node* second = prefab.Instantiate(*parent);
    EXPECT_NE(first, second);
    EXPECT_EQ(parent->ChildCount(), 2);
    EXPECT_NE(second->Find("icon"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "cell.Awake"), 2);
}

}  // namespace
}  // namespace pf::test

namespace pf::test {
namespace {

class SelfDestroyer : public Component {
  public:
    // Destroys the node while the AddComponent call that woke this component is still running on
    // it.
    void Awake() override { Node::DestroyImmediate(GetNode()); }
};

TEST_F(LifecycleTest, ANodeCanDestroyItselfFromItsOwnAwake) {
    Node* parent = runtime.scene.CreateNode("parent");
    Node* child = parent->CreateChild("child");
    Weak<Node> weak(child);
    child->AddComponent<Probe>("before");
    child->AddComponent<SelfDestroyer>();
    child->AddComponent<Probe>("after");
    EXPECT_FALSE(weak.IsAlive()) << "gone at once for everyone holding a handle";
    EXPECT_EQ(parent->ChildCount(), 0);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "before.OnDestroy"), journal.end());
    // "before" was already awake and so gets its OnDestroy; "after" is added to a node that is
    // already destroyed and must never wake.
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "after.Awake"), journal.end());
    RunFrames(1);
}

}  // namespace
}  // namespace pf::test
