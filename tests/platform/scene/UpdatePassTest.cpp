// The per-frame passes call only the components with something to do in
// them, and still in the order the components went live: a class without
// Update gets its Start alone, and a graphic's Update (work only while a tint
// fades) comes back at its own place when a fade starts in the middle of a
// pass.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {
namespace {

using Journal = std::vector<std::string>;
Journal journal;

class Updating : public Component {
  public:
    explicit Updating(std::string tag) : tag_(std::move(tag)) {}
    void Start() override { journal.push_back(tag_ + ".Start"); }
    void Update() override {
        journal.push_back(tag_ + ".Update");
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

  private:
    std::string tag_;
};

class StartOnly : public Component {
  public:
    explicit StartOnly(std::string tag) : tag_(std::move(tag)) {}
    void Start() override { journal.push_back(tag_ + ".Start"); }

  private:
    std::string tag_;
};

class FixedOnly : public Component {
  public:
    void Start() override { journal.push_back("fixed.Start"); }
    void FixedUpdate() override { journal.push_back("fixed.FixedUpdate"); }
};

class UpdatePassTest : public RuntimeFixture {
  protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(UpdatePassTest, CallsComeInTheOrderTheComponentsWentLive) {
    Node* node = runtime.scene.CreateNode("n");
    auto* a = node->AddComponent<Updating>("a");
    node->AddComponent<StartOnly>("b");
    node->AddComponent<FixedOnly>();
    node->AddComponent<Updating>("c");
    RunFrames(1);
    EXPECT_EQ(journal,
              (Journal{"a.Start", "a.Update", "b.Start", "fixed.Start", "c.Start", "c.Update"}));

    // Off and on again: a goes live last. Many times over, so that the
    // emptied slots close up between frames.
    for (int i = 0; i < 40; ++i) {
        a->SetEnabled(false);
        a->SetEnabled(true);
    }
    journal.clear();
    runtime.Frame(0.02f);  // one fixed step at least
    EXPECT_EQ(journal, (Journal{"fixed.FixedUpdate", "c.Update", "a.Update"}));

    auto* late = node->AddComponent<StartOnly>("late");
    a->onUpdate = [late] { late->SetEnabled(false); };
    journal.clear();
    RunFrames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "late.Start"), 0)
        << "disabled by a before the pass reached it";
}

struct FadeCase {
    const char* name;
    bool starterFirst;
    bool advancesInThatFrame;
};

class FadeOrderTest : public UpdatePassTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeOrderTest, AFadeStartedDuringAPassRunsFromTheGraphicsOwnPlace) {
    const FadeCase& param = GetParam();
    Node* node = runtime.scene.CreateNode("n");
    Updating* starter = nullptr;
    if (param.starterFirst) starter = node->AddComponent<Updating>("s");
    auto* image = node->AddComponent<Image>();
    if (!param.starterFirst) starter = node->AddComponent<Updating>("s");
    RunFrames(2);
    ASSERT_FALSE(image->IsFadingTint());

    bool start = true;
    starter->onUpdate = [&] {
        if (start) image->CrossFadeTintAlpha(0, 1);
        start = false;
    };
    RunFrames(1);
    ASSERT_TRUE(image->IsFadingTint());
    EXPECT_EQ(image->Tint().a < 1, param.advancesInThatFrame);
    float before = image->Tint().a;
    RunFrames(1);
    EXPECT_LT(image->Tint().a, before) << "the fade goes on in the next frames";

    RunSeconds(1.5f);
    EXPECT_FALSE(image->IsFadingTint());
    EXPECT_EQ(image->Tint().a, 0);

    // A second fade after the first has ended is called again.
    image->CrossFadeTintAlpha(1, 1);
    RunFrames(3);
    EXPECT_GT(image->Tint().a, 0);
    EXPECT_LT(image->Tint().a, 1);
}

INSTANTIATE_TEST_SUITE_P(Order, FadeOrderTest,
                         ::testing::Values(FadeCase{"StarterBeforeGraphic", true, true},
                                           FadeCase{"GraphicBeforeStarter", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdatePassTest, AFadeLeftWhileDisabledEndsAndComesBackWithTheNextOne) {
    Node* node = runtime.scene.CreateNode("n");
    auto* image = node->AddComponent<Image>();
    RunFrames(1);
    image->CrossFadeTintAlpha(0, 1);
    RunFrames(2);
    node->SetActive(false);
    EXPECT_FALSE(image->IsFadingTint());
    EXPECT_EQ(image->Tint().a, 0) << "a fade ends where it was going";
    node->SetActive(true);
    image->CrossFadeTintAlpha(1, 1);
    RunFrames(2);
    EXPECT_GT(image->Tint().a, 0);
}

}  // namespace
}  // namespace pf::test
