/*
 * Plays the daily quests from stored counters through actions to a collected prize, reading
 * results back both from storage and from what the dialog and the red dots show. Actions go
 * through QuestMgr, which raises the stored progress; QuestDlg turns that progress and the claimed
 * state into row text, caption and colour. Quest ids in storage count from 1, while dialog rows
 * and GetTotal count from 0, so quest 3 is row 2. Tests call Settle after opening or dismissing a
 * dialog, before they read the outcome.
 */
#include "game/framework/DateUtil.h"
#include "game/framework/ToggleImage.h"
#include "game/framework/UIButton.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace gg::test {
namespace {

class QuestTest : public ProgressionFixture {
  protected:
    struct Row {
        std::string count;
        std::string caption;
        float fill;
        bool interactable;
        bool open;
        bool grey;
    };
    // Takes the 0-based row index, which is also the suffix of the button's node name. The count
    // is text on the row itself, the caption is the label inside its button.
    Row RowOf(QuestDlg* dlg, int index) {
        pf::Node* row = dlg->items[size_t(index)].Get();
        pf::Node* button = row->Find("OnItemClick" + std::to_string(index));
        auto* ui = button->GetComponent<UIButton>();
        return {Text(row, "text"),
                ui->label->GetText(),
                row->Find("progress/bar")->GetComponent<pf::Image>()->GetFillAmount(),
                ui->Interactable(),
                button->GetComponent<ToggleImage>()->isOn(),
                button->GetComponent<pf::Image>()->GetMaterial() == pf::Graphic::Material::Grey};
    }
    QuestDlg* Open() {
        QuestDlg* dlg = ResDialog::ShowDlg<QuestDlg>();
        Settle();
        return dlg;
    }
    static void Repeat(int times, void (QuestMgr::*action)()) {
        for (int i = 0; i < times; ++i) (QuestMgr::Ins->*action)();
    }
};

TEST_F(QuestTest, ANewDayResetsQuestsSpinsAndPayoutsAndTheSameDayKeepsThem) {
    const int today = DateUtil::GetCurrDayInt();
    // The last value equals the current day, so it is the one pass where the seeded values must
    // survive.
    for (int storedDay : {0, 20000101, today}) {
        SCOPED_TRACE(storedDay);
        StoragePuzzle::DateSet(storedDay);
        StoragePuzzle::WheelSet(2);
        Preference::PutInt(StoragePuzzle::KEY_PROGRESS_TOTAL, 4);
        StoragePuzzle::QuestProgressSet(1, 3);
        StoragePuzzle::QuestStateSet(1, 1);
        StoragePuzzle::QuestProgressSet(3, 2);
        // Seeding has to come first: after these two calls the stored date is today and old values
        // are gone.
        quests->OnCreate();
        awardBar->OnCreate();
        bool reset = storedDay != today;
        EXPECT_EQ(StoragePuzzle::DateGet(), today);
        EXPECT_EQ(StoragePuzzle::WheelGet(), reset ? 5 : 2);
        EXPECT_EQ(awardBar->totalTime, reset ? 0 : 4);
        EXPECT_EQ(StoragePuzzle::QuestProgressGet(1), reset ? 0 : 3);
        EXPECT_EQ(StoragePuzzle::QuestStateGet(1), reset ? 0 : 1);
        EXPECT_EQ(StoragePuzzle::QuestProgressGet(3), reset ? 0 : 2);
        // Quest 3 sits at its target of 2 with state 0, so it lights the dot; quest 1 is also
        // complete at 3, but its state 1 marks it claimed.
        EXPECT_EQ(Visible(quests->redTipQuest), !reset) << "quest 3 done and unclaimed";
        EXPECT_TRUE(Visible(quests->redTipWheel));
    }
    // The date is today by now, so the zero is kept instead of being refilled to 5.
    StoragePuzzle::WheelSet(0);
    quests->OnCreate();
    EXPECT_FALSE(Visible(quests->redTipWheel)) << "no spins, no dot";
}

TEST_F(QuestTest, EachActionCompletesItsQuestAtItsTarget) {
    struct Case {
        int id, target;
        void (QuestMgr::*action)();
    };
    const Case cases[] = {{1, 3, &QuestMgr::OnUseBomb},
                          {2, 3, &QuestMgr::OnUseRefresh},
                          {3, 2, &QuestMgr::OnRevive},
                          {4, 5, &QuestMgr::OnWatchVideo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clears what the previous case completed; a finished, unclaimed quest would keep the dot
        // lit and break the check one step before the target.
        for (int id = 1; id <= 4; ++id) StoragePuzzle::QuestProgressSet(id, 0);
        Repeat(c.target - 1, c.action);
        EXPECT_FALSE(Visible(quests->redTipQuest));
        Repeat(1, c.action);
        EXPECT_TRUE(Visible(quests->redTipQuest));
        EXPECT_EQ(StoragePuzzle::QuestProgressGet(c.id), c.target);
        EXPECT_EQ(QuestDlg::GetTotal(c.id - 1), c.target);
    }
}

TEST_F(QuestTest, ClaimingPaysFiveHundredOnceAndTheRowStaysClaimed) {
    QuestDlg* dlg = Open();
    for (int i = 0; i < 4; ++i) {
        Row row = RowOf(dlg, i);
        EXPECT_EQ(row.count, "0/" + std::to_string(QuestDlg::GetTotal(i)));
        EXPECT_EQ(row.caption, "去完成");
        EXPECT_TRUE(row.interactable && !row.open && !row.grey);
    }
    dlg->Dismiss();
    Settle();
    Repeat(3, &QuestMgr::OnUseBomb);
    EXPECT_TRUE(Visible(quests->redTipQuest));
    // The returned pointer is dropped because the test counts on dlg still being the instance
    // shown again.
    Open();
    Row done = RowOf(dlg, 0);
    EXPECT_EQ(done.count, "3/3");
    EXPECT_EQ(done.caption, "领取");
    EXPECT_FLOAT_EQ(done.fill, 1);
    EXPECT_TRUE(done.interactable && done.open && !done.grey);

    Tap(dlg->GetNode(), "OnItemClick0");
    Settle();
    AwardDlg* prize = Dlg<AwardDlg>();
    ASSERT_TRUE(prize->IsShowing());
    EXPECT_EQ(prize->Count(), 500);
    Row claimed = RowOf(dlg, 0);
    EXPECT_EQ(claimed.caption, "已领取");
    EXPECT_TRUE(!claimed.interactable && claimed.grey);
    Tap(prize->GetNode(), "OnBtnAward");
    Settle();
    // A second tap on the claimed row: were it paid again, a new prize would show.
    Tap(dlg->GetNode(), "OnItemClick0");
    Settle();
    EXPECT_EQ(StoragePuzzle::CoinGet(), 500) << "a claimed row pays no more";
    EXPECT_FALSE(prize->IsShowing());

    dlg->Dismiss();
    Settle();
    EXPECT_FALSE(Visible(quests->redTipQuest));
    Repeat(1, &QuestMgr::OnUseBomb);
    // Storage counts on past the target, to 4, while the row caps its text at 3/3.
    EXPECT_EQ(StoragePuzzle::QuestProgressGet(1), 4);
    Open();
    EXPECT_EQ(RowOf(dlg, 0).count, "3/3");
    EXPECT_EQ(RowOf(dlg, 0).caption, "已领取");
}

TEST_F(QuestTest, AnUnfinishedQuestsButtonClosesTheDialog) {
    QuestMgr::Ins->OnRevive();
    QuestDlg* dlg = Open();
    EXPECT_EQ(RowOf(dlg, 2).count, "1/2");
    Tap(dlg->GetNode(), "OnItemClick2");
    // Checked before Settle, since the dialog stops showing with the tap itself; the award dialog
    // is checked afterwards, when a late opening would have appeared.
    EXPECT_FALSE(dlg->IsShowing());
    Settle();
    EXPECT_FALSE(Dlg<AwardDlg>()->GetNode()->ActiveSelf());
    EXPECT_EQ(StoragePuzzle::QuestStateGet(3), 0);
}

}  // namespace
}  // namespace gg::test
