/*
 * Checks how the registry hands out dialogs and how a dialog goes through show, dismiss and exit.
 * One clone per class is cached while InstDlg makes a new one on each call, and both kinds start
 * hidden. Dismissing clears the showing flag at once, but the node stays active until the exit
 * clip has run; then it is hidden and the dismiss listener is called.
 */
#include "platform/core/Log.h"
#include "platform/ui/Animator.h"
#include "tests/game/framework/DialogFixture.h"

namespace gg {
namespace {

using UIDlgMgrTest = test::DialogFixture;
using test::LowerDlg;
using test::UnknownDlg;
using test::UpperDlg;

TEST_F(UIDlgMgrTest, GetDlgCachesOneCloneInstDlgMakesNewOnes) {
    UpperDlg* cached = Get<UpperDlg>();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(Get<UpperDlg>(), cached);
    UpperDlg* a = registry->InstDlg<UpperDlg>();
    UpperDlg* b = registry->InstDlg<UpperDlg>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NE(a, cached);
    EXPECT_NE(b, cached);
    // The extra instances must not take the place of the cached one.
    EXPECT_EQ(Get<UpperDlg>(), cached);

    // Created: hidden under the dialog layer at its origin, at scale 1.
    for (UpperDlg* dlg : {cached, a, b}) {
        EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
        EXPECT_FALSE(dlg->IsShowing());
        EXPECT_EQ(dlg->GetNode()->Parent(), layer);
        EXPECT_EQ(dlg->GetNode()->LocalPosition(), (pf::Vec3{0, 0, 7}));
        EXPECT_EQ(dlg->GetNode()->LocalScale(), (pf::Vec3{1, 1, 1}));
        EXPECT_EQ(dlg->Context(), screen);
    }
}

TEST_F(UIDlgMgrTest, AnUnregisteredClassFailsCleanly) {
    pf::LogCapture log;
    EXPECT_TRUE(registry->Contains<UpperDlg>());
    EXPECT_FALSE(registry->Contains<UnknownDlg>());
    EXPECT_EQ(registry->GetDlg<UnknownDlg>(), nullptr);
    EXPECT_EQ(registry->ShowDlg<UnknownDlg>(), nullptr);
    EXPECT_EQ(registry->InstDlg<UnknownDlg>(), nullptr);
    // One error for each of the three failed lookups; the Contains call that returned false logs
    // nothing.
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("UnknownDlg"));
    EXPECT_EQ(layer->ChildCount(), 0);
}

TEST_F(UIDlgMgrTest, ADestroyedCachedDialogIsClonedAgain) {
    UpperDlg* first = Get<UpperDlg>();
    pf::Node::Destroy(first->GetNode());
    // The destruction completes within this frame, so `first` must not be used from here on.
    RunFrames(1);
    UpperDlg* second = Get<UpperDlg>();
    ASSERT_NE(second, nullptr);
    // A count of 1 shows that the old node is gone and one clone replaced it. Comparing pointers
    // would prove less, as a new clone could reuse the freed address.
    EXPECT_EQ(layer->ChildCount(), 1);
}

TEST_F(UIDlgMgrTest, ShowDismissAndTheEndOfTheExitClip) {
    LowerDlg* lower = registry->ShowDlg<LowerDlg>();
    UpperDlg* upper = Get<UpperDlg>();
    int dismissed = 0;
    EXPECT_EQ(upper->SetOnDismissListener([&] { ++dismissed; }), upper);
    upper->Show();
    EXPECT_TRUE(upper->IsShowing());
    EXPECT_EQ(upper->shown, 1);
    // The last child of the layer is the topmost, so Show has to move the dialog to the end.
    EXPECT_EQ(layer->GetChild(layer->ChildCount() - 1), upper->GetNode());
    lower->Show();  // again: moves above
    EXPECT_EQ(layer->GetChild(layer->ChildCount() - 1), lower->GetNode());

    // The second round shows that a hidden dialog can be shown again and that its listener stays
    // set: `dismissed` goes to 1, then 2.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        upper->Show();
        RunSeconds(0.5f);
        upper->Dismiss();
        EXPECT_FALSE(upper->IsShowing());
        RunFrames(1);
        EXPECT_TRUE(upper->GetNode()->ActiveSelf());  // exiting
        FinishExit();
        EXPECT_FALSE(upper->GetNode()->ActiveSelf());  // hidden
        EXPECT_EQ(dismissed, round);
    }
    EXPECT_TRUE(lower->IsShowing());
    // A null listener removes the old one, so the third dismissal leaves the count at 2.
    upper->SetOnDismissListener(nullptr);
    upper->Show();
    upper->Dismiss();
    FinishExit();
    EXPECT_EQ(dismissed, 2);
}

TEST_F(UIDlgMgrTest, OnAnimExitOnlyActsOnOne) {
    UpperDlg* dlg = registry->ShowDlg<UpperDlg>();
    int dismissed = 0;
    dlg->SetOnDismissListener([&] { ++dismissed; });
    dlg->OnAnimExit(0);
    EXPECT_TRUE(dlg->GetNode()->ActiveSelf());
    EXPECT_TRUE(dlg->IsShowing());
    dlg->OnAnimExit(1);  // does not look at IsShowing
    EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
    EXPECT_EQ(dismissed, 1);
}

// Shown again during its exit clip, a dialog comes back: it never ends hidden
// while listed as showing.
TEST_F(UIDlgMgrTest, ShowDuringTheExitClipBringsTheDialogBack) {
    UpperDlg* dlg = registry->ShowDlg<UpperDlg>();
    RunSeconds(0.3f);
    dlg->Dismiss();
    RunFrames(1);
    // Puts another dialog on top, so the Show that follows must also raise the exiting one.
    registry->ShowDlg<LowerDlg>();
    dlg->Show();
    EXPECT_TRUE(dlg->IsShowing());
    EXPECT_EQ(layer->GetChild(layer->ChildCount() - 1), dlg->GetNode());
    // The time of the exit clip passes in full, and the interrupted exit must not hide the dialog
    // after all.
    FinishExit();
    EXPECT_TRUE(dlg->GetNode()->ActiveSelf());
    EXPECT_TRUE(dlg->IsShowing());
    // Coming back must not block a later dismissal, which hides the dialog as usual.
    dlg->Dismiss();
    FinishExit();
    EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
}

TEST_F(UIDlgMgrTest, BackgroundClickDismissesOnlyWhenCanceledOnOutside) {
    UpperDlg* dlg = registry->ShowDlg<UpperDlg>();
    // The background is the button on the dialog's own node, pressed here without the pointer.
    auto* background = dlg->GetComponent<pf::Button>();
    background->Press();
    EXPECT_TRUE(dlg->IsShowing());
    dlg->canceledOnOutside = true;
    background->Press();
    EXPECT_FALSE(dlg->IsShowing());
    EXPECT_EQ(dlg->GetComponent<pf::Animator>()->CurrentClip(), UIDialogAnim::kExitClip);
}

}  // namespace
}  // namespace gg
