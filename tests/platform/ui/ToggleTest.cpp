/*
 * Taps a toggle and checks its state, the fade of its check mark and the notices it sends, which
 * the fixture collects in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UIFixture.h"

namespace pf::test {
namespace {

class ToggleTest : public UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        Node* node = Box("toggle", {0, 0}, {100, 100});
        check = Box(node, "check", {0, 0}, {50, 50})->GetComponent<Image>();
        // The mark covers the point that is tapped, so it must not take the pointer from the
        // toggle's box.
        check->SetRaycastTarget(false);
        toggle = node->AddComponent<Toggle>();
        toggle->SetGraphic(check);
        toggle->onValueChanged.AddListener([this](bool on) { values.push_back(on); });
    }
    Toggle* toggle = nullptr;
    Image* check = nullptr;
    std::vector<bool> values;
};

TEST_F(ToggleTest, ClickFlipsAndNotifiesWithoutNotifyDoesNot) {
    Tap(Screen({0, 0}));
    EXPECT_FALSE(toggle->IsOn());
    // Two frames of 0.05 s take the alpha from 1 through 0.5 to 0.
    RunFrames(1, 0.05f);
    EXPECT_NEAR(check->Tint().a, 0.5f, 1e-5f) << "the check mark fades out";
    RunFrames(1, 0.05f);
    EXPECT_NEAR(check->Tint().a, 0, 1e-5f);

    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);  // unchanged: no notice
    toggle->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_TRUE(toggle->IsOn());
    // Only the first tap was heard; the silent change, the unchanged set and the tap while not
    // interactable added nothing.
    EXPECT_EQ(values, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace pf::test
