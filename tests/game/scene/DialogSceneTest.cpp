// The dialogs through the real scene: what they cover and block, the back
// key on a page inside a dialog, and controls that show the stored setting.
#include <functional>
#include <string>
#include <vector>

#include "game/core/VantorAct.h"
#include "game/framework/DateUtil.h"
#include "game/framework/ToggleImage.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Rect.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class DialogSceneTest : public SceneFixture {
  protected:
    void SetUp() override {
        Launch();
        Step(1);  // the bars slide in
    }

    pf::Node* Node(const std::string& name) { return Rt().scene.FindByName(name); }
    // The name of the dialog whose subtree takes a touch at `at`, or "" when
    // no dialog does.
    std::string DialogTaking(pf::Vec2 at) {
        for (pf::Node* n = Rt().events.RaycastAt(at); n != nullptr; n = n->Parent()) {
            if (n->Parent() != nullptr && n->Parent()->Name() == "DlgMgr") return n->Name();
        }
        return "";
    }
    std::vector<pf::Vec2> Corners() {
        float w = float(Rt().screen.Width()), h = float(Rt().screen.Height());
        return {{6, 6}, {w - 7, 6}, {6, h - 7}, {w - 7, h - 7}};
    }
    pf::Vec2 ScreenMiddle() {
        return {float(Rt().screen.Width()) / 2, float(Rt().screen.Height()) / 2};
    }

    // Every visible image at or below `node`.
    static void ForEachImage(pf::Node& node, const std::function<void(pf::Node&)>& visit) {
        if (!node.ActiveInHierarchy()) return;
        if (auto* image = node.GetComponent<pf::Image>(); image && image->GetSprite()) visit(node);
        for (int i = 0; i < node.ChildCount(); ++i) ForEachImage(*node.GetChild(i), visit);
    }
};

TEST_F(DialogSceneTest, TheChannelPageCoversThePausePanelAndTheBackKeyClosesThePageOnly) {
    Tap("OnBtnPause");
    Step(0.5);
    Tap("btnChannel");
    Step(0.5);
    ASSERT_TRUE(IsActive("VantorViVo"));
    pf::Rect page = pf::UIGeometry::ScreenRect(*Node("VantorViVo")->Find("panel"));
    pf::Node* pause = Node("VantorPauseDlg")->Find("Content");
    ForEachImage(*pause, [&page](pf::Node& part) {
        pf::Rect r = pf::UIGeometry::ScreenRect(part);
        EXPECT_TRUE(page.Contains({r.XMin(), r.YMin()}) && page.Contains({r.XMax(), r.YMax()}))
            << part.Name() << " shows beside the page";
    });

    Back();
    EXPECT_FALSE(IsActive("VantorViVo"));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
    Back();
    Step(0.5);
    EXPECT_TRUE(Dialogs().empty());
}

// The first frame of the pause dialog's entry: its background is still
// scaled down, and a tap at the panel's corners must not reach them.
TEST_F(DialogSceneTest, ADialogBlocksTheButtonsBeneathItFromItsFirstFrame) {
    ASSERT_TRUE(PlayOneMove());
    Step(0.5);
    Json before = State();
    pf::Node* bar = VantorAct::Ins->table->GetNode();
    for (const char* button : {"OnBtnReset", "OnBtnWheel", "OnBtnQuest", "btnRefresh"}) {
        SCOPED_TRACE(button);
        pf::Node* under = nullptr;
        for (pf::Node* n : {bar->Find(std::string("tranTop/") + button), Node(button)}) {
            if (under == nullptr && n != nullptr) under = n;
        }
        ASSERT_NE(under, nullptr);
        // Its corner nearest the screen's edges, just inside the button.
        pf::Rect r = pf::UIGeometry::ScreenRect(*under);
        pf::Vec2 mid = ScreenMiddle();
        pf::Vec2 at{r.Center().x < mid.x ? r.XMin() + 3 : r.XMax() - 3,
                    r.Center().y < mid.y ? r.YMin() + 3 : r.YMax() - 3};
        Tap("OnBtnPause");
        TapAt(at);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
        EXPECT_EQ(State()["board"], before["board"]);
        EXPECT_EQ(State()["refresh"], before["refresh"]);
        Back();
        Step(0.5);
    }
}

// A dialog opened over the pause dialog scales in: its corners are not yet
// covered, and a tap there must reach neither dialog.
TEST_F(DialogSceneTest, ADialogOpeningOverAnotherLeavesTheLowerOneUntouchable) {
    Tap("OnBtnPause");
    Step(0.5);
    Tap("btnStats");
    Frame();
    ASSERT_EQ(Dialogs(), (std::vector<std::string>{"VantorPauseDlg", "StatsDlg"}));
    for (pf::Vec2 corner : Corners()) {
        EXPECT_NE(DialogTaking(corner), "VantorPauseDlg") << corner.x << ", " << corner.y;
    }
}

// A dismissed dialog plays its exit clip above the one it covered; taps go to
// the dialog still showing.
TEST_F(DialogSceneTest, AClosingDialogTakesNoTapsFromTheOneStillShowing) {
    Tap("OnBtnPause");
    Step(0.5);
    Tap("btnStats");
    Step(0.5);
    Back();
    Frame();
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
    ASSERT_TRUE(IsActive("StatsDlg")) << "the exit clip still plays";
    EXPECT_EQ(DialogTaking(ScreenMiddle()), "VantorPauseDlg");
}

// Either control changes the stored setting; both show it at once.
TEST_F(DialogSceneTest, ThePanelsSoundButtonAndThePauseSwitchShowTheStoredSetting) {
    pf::Node* panelButton = VantorAct::Ins->table->btnSound->GetNode();
    auto panelShowsOn = [panelButton] {
        return panelButton->GetComponent<pf::Image>()->GetSprite()->name == "icon_sound_on";
    };
    auto pauseSwitch = [this] { return Node("VantorPauseDlg")->Find("Content/btnSound"); };
    auto pauseShowsOn = [pauseSwitch] { return pauseSwitch()->GetComponent<pf::Toggle>()->IsOn(); };
    ASSERT_TRUE(panelShowsOn());

    Tap("OnBtnPause");
    Step(0.5);
    ASSERT_TRUE(pauseShowsOn());
    TapAt(pf::UIGeometry::ScreenRect(*pauseSwitch()).Center());
    EXPECT_FALSE(pauseShowsOn());
    EXPECT_EQ(Stored().GetFloat("SoundVol", 1), 0.0f);
    EXPECT_FALSE(panelShowsOn()) << "muted in the pause dialog";
    Tap("OnBtnPlay");
    Step(0.5);

    TapAt(pf::UIGeometry::ScreenRect(*panelButton).Center());
    EXPECT_EQ(Stored().GetFloat("SoundVol", 0), 1.0f) << "the panel's tap unmutes";
    EXPECT_TRUE(panelShowsOn());
    Tap("OnBtnPause");
    Step(0.5);
    EXPECT_TRUE(pauseShowsOn()) << "unmuted on the panel";
}

// The doubled quest prize's video is the fifth of the day: the video row
// behind the award dialog turns to 5/5 with its claim caption at once.
TEST_F(DialogSceneTest, QuestRowsRedrawWhenProgressIsMadeWhileTheDialogIsOpen) {
    Stored().SetInt(StoragePuzzle::KEY_DATE, DateUtil::GetCurrDayInt());
    Stored().SetInt(StoragePuzzle::QuestKey(StoragePuzzle::KEY_QUEST_PROGRESS, 1), 3);
    Stored().SetInt(StoragePuzzle::QuestKey(StoragePuzzle::KEY_QUEST_PROGRESS, 4), 4);
    Restart();
    Tap("OnBtnQuest");
    EXPECT_EQ(TextIn("QuestDlg", "Content/item3/progress/text"), "4/5");
    EXPECT_EQ(TextIn("OnItemClick3", "label"), "去完成");
    Tap("OnItemClick0");
    Step(0.5);
    Tap("OnBtnVideo");
    AnswerReward(true);
    Step(0.5);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"QuestDlg"});
    EXPECT_EQ(State()["quests"][3][0], 5);
    EXPECT_EQ(TextIn("QuestDlg", "Content/item3/progress/text"), "5/5");
    EXPECT_EQ(TextIn("OnItemClick3", "label"), "领取");
    EXPECT_EQ(TextIn("OnItemClick0", "label"), "已领取");
}

}  // namespace
}  // namespace gg::test
