// The channel page, opened from the pause dialog: one analytics call per
// button, and the more-games button on OPPO builds.
#include "game/bridge/VeltraBridge.h"
#include "game/dialogs/VantorPauseDlg.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;

class ChannelPageTest : public DlgFixture {
  protected:
    // Opens the page the way a player does, through the pause dialog's own button. The closing
    // Calls() throws away what was recorded on the way, the pause dialog's ad request included, so
    // a test sees just what its own taps send.
    pf::Node* OpenPage() {
        ResDialog::ShowDlg<VantorPauseDlg>();
        Step(0.3);
        Tap("btnChannel");
        pf::Node* page = Find("VantorViVo");
        EXPECT_TRUE(page != nullptr && page->ActiveInHierarchy());
        Calls();
        return page;
    }
};

TEST_F(ChannelPageTest, EachButtonSendsItsCategoryWithTheEmptyText) {
    // Set before the page opens: on other identifiers btnMore is inactive, and Tap fails on an
    // inactive node.
    rt.screen.SetAppIdentifier("com.gemgrid.nearme.gamecenter");
    OpenPage();
    const char* buttons[][2] = {{"OnBtnMail", "email"},
                                {"OnBtnPrivacy", "privacy"},
                                {"OnBtnTermService", "term_of_service"},
                                {"OnCADPA", "cadpa"},
                                {"btnMore", "more"}};
    for (const auto& [button, category] : buttons) {
        SCOPED_TRACE(button);
        Tap(button);
        // Calls() empties the recording, so each pass compares the calls of one tap. Sequence()
        // already stands one past the call just sent: if that went out as 7, it now reads 8.
        EXPECT_EQ(Calls(),
                  (std::vector<pf::HostCall>{
                      {Veltra::VeltraBridge::Sequence() - 1, "AppAnaly", {category, ""}}}));
    }
    EXPECT_FALSE(act->isOver());
    EXPECT_TRUE(IsShowing("VantorPauseDlg"));
}

TEST_F(ChannelPageTest, TheMoreGamesButtonShowsOnlyOnDottedOppoIdentifiers) {
    struct Case {
        const char* id;
        bool more;
    };
    // The second identifier still contains "nearme.gamecenter" but lacks the dot before it, so a
    // match that ignored the dot would show the button here.
    for (Case c : {Case{"com.gemgrid.nearme.gamecenter", true},
                   Case{"com.gemgridnearme.gamecenter", false}, Case{"com.gemgrid.vivo", false}}) {
        SCOPED_TRACE(c.id);
        rt.screen.SetAppIdentifier(c.id);
        pf::Node* page = OpenPage();
        EXPECT_EQ(page->FindDeep("btnMore")->ActiveSelf(), c.more);
        // The page belongs to the pause dialog: closing that closes it too.
        ResDialog::GetDlg<VantorPauseDlg>()->Dismiss();
        Step(0.5);
        EXPECT_FALSE(page->ActiveSelf());
        // The registry caches one clone per class. Destroying it at once makes the next pass build
        // a new dialog and page under the next identifier.
        pf::Node::DestroyImmediate(ResDialog::GetDlg<VantorPauseDlg>()->GetNode());
    }
}

TEST_F(ChannelPageTest, ItsCloseButtonLeavesThePauseDialogOpen) {
    pf::Node* page = OpenPage();
    Tap("btnClose");
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(IsShowing("VantorPauseDlg"));
    // OpenPage emptied the recording, so this proves that closing the page sends the host nothing.
    EXPECT_TRUE(Calls().empty());
}

}  // namespace
}  // namespace gg::test
