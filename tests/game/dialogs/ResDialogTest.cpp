// The game's dialog registry: one clone per class, made on first use.
#include "game/dialogs/MarketDlg.h"
#include "game/progression/AwardDlg.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

// A dialog whose template is stored active, unlike the game's.
class ActiveDlg : public UIDialog {
  public:
    // One name serves the class, the root node and the prefab below, which keeps the three in
    // step.
    static constexpr const char* ClassName() { return "ActiveDlg"; }
    int created = 0;
    // The base class does its own set-up first; the counter then shows how often the registry
    // created the clone.
    void OnCreate(Activity* context) override {
        UIDialog::OnCreate(context);
        ++created;
    }
};

// Nothing here switches the root off, and a new node is active, so the template is stored active.
std::unique_ptr<pf::Node> BuildActive() {
    auto root = std::make_unique<pf::Node>(ActiveDlg::ClassName());
    root->MakeRect().Stretch();
    root->AddComponent<ActiveDlg>();
    return root;
}

class ResDialogTest : public DlgFixture {
  protected:
    // The registry is given this prefab's address, so it lives in the fixture and not inside a
    // test body.
    pf::Prefab active{"ActiveDlg", BuildActive, ActiveDlg::ClassName()};
};

TEST_F(ResDialogTest, OneCachedCloneUntilItsNodeIsDestroyed) {
    MarketDlg* first = ResDialog::GetDlg<MarketDlg>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ResDialog::GetDlg<MarketDlg>(), first);
    // Created for the game screen under its dialog layer, and still hidden.
    EXPECT_EQ(first->Context(), act);
    EXPECT_EQ(first->GetNode()->Parent(), dlgLayer);
    EXPECT_FALSE(first->GetNode()->ActiveSelf());
    // Fetching a dialog does not show it, so no ad has been requested.
    EXPECT_TRUE(CallsOf("AdNativeShow").empty());

    pf::Node::Destroy(first->GetNode());
    // Lets the destruction finish, so the next request finds no live clone and builds another.
    Frame();
    MarketDlg* second = ResDialog::GetDlg<MarketDlg>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Context(), act);
    EXPECT_EQ(second->GetNode()->Parent(), dlgLayer);
    // Exactly one child: the first clone has left the layer and does not lie beside the second.
    EXPECT_EQ(dlgLayer->ChildCount(), 1);
}

TEST_F(ResDialogTest, ShowDlgPutsTheCachedDialogOnTopAndFillsIt) {
    ReviveDlg* revive = ResDialog::GetDlg<ReviveDlg>();
    MarketDlg* market = ResDialog::GetDlg<MarketDlg>();
    market->SetData(MarketDlg::TYPE_HAMMER)->Show();
    // Makes sure the market really covers the revive dialog first; otherwise the check after
    // ShowDlg could pass without anything having moved.
    ASSERT_EQ(dlgLayer->GetChild(dlgLayer->ChildCount() - 1), market->GetNode());
    EXPECT_EQ(ResDialog::ShowDlg<ReviveDlg>(), revive);
    EXPECT_TRUE(revive->GetNode()->ActiveSelf());
    EXPECT_EQ(dlgLayer->GetChild(dlgLayer->ChildCount() - 1), revive->GetNode());
    EXPECT_EQ(TextOf("timerLabel"), "5");  // its OnShown ran
    // Showing one dialog leaves the other open, and the list runs from bottom to top.
    EXPECT_EQ(Showing(), (std::vector<std::string>{"MarketDlg", "ReviveDlg"}));
}

TEST_F(ResDialogTest, AClassWithoutTemplateIsOneErrorAndNothingElse) {
    // BuildRegistry lists no template for AwardDlg, so the request logs one error naming the
    // class, returns null and adds nothing to the layer.
    expectedErrors = 1;
    int children = dlgLayer->ChildCount();
    EXPECT_EQ(ResDialog::ShowDlg<AwardDlg>(), nullptr);
    EXPECT_EQ(dlgLayer->ChildCount(), children);
    EXPECT_TRUE(log.Contains("AwardDlg"));
}

TEST_F(ResDialogTest, ACloneKeepsItsTemplatesActiveFlag) {
    // The list is read at the first request only; a new registry brings its own.
    pf::Node::DestroyImmediate(registry->GetNode());
    auto node = std::make_unique<pf::Node>("ResDialog");
    // The list is filled while the node is detached, so it is complete before the registry joins
    // the scene.
    node->AddComponent<ResDialog>()->dialogs = {&active, &reviveTemplate->Prefab()};
    rt.scene.AddRoot(std::move(node));

    ActiveDlg* dlg = ResDialog::GetDlg<ActiveDlg>();
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->created, 1);
    EXPECT_TRUE(dlg->GetNode()->ActiveSelf());
    // Being active and showing are separate states: the clone copies the active flag, but it has
    // been created only and Show has not run.
    EXPECT_FALSE(dlg->IsShowing());
    // The counterpart from the same registry: the revive template is stored inactive, and so is
    // its clone.
    EXPECT_FALSE(ResDialog::GetDlg<ReviveDlg>()->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace gg::test
