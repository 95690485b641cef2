/*
 * Simulates touches on a parent node with one child and records which callbacks fire, in what
 * order and where. The press lands on the child, so the tests also depend on events bubbling up to
 * the parent that holds the listener. Names and positions are appended together, so the same index
 * in both lists describes one event.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/framework/EventTriggerListener.h"
#include "game/framework/TapCollider2DEvent.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "tests/game/framework/UIFixture.h"

namespace gg {
namespace {

class EventListenersTest : public test::UIFixture {
  protected:
    void SetUp() override {
        UIFixture::SetUp();
        piece = ImageNode("piece")->GetNode();
        // Presses land on the child and bubble up to the piece.
        ImageNode("cell", piece);
    }
    // Replaces the listener's callbacks, so a test that wants one switched off must clear it after
    // this call. The update callback is left out because it fires per frame while selected and
    // would flood the list.
    void Record(EventTriggerListener& l) {
        auto log = [this](const char* what) {
            return [this, what](pf::PointerEventData& e) {
                seen.push_back(what);
                positions.push_back(e.position);
            };
        };
        l.onDown = log("down");
        l.onEnter = log("enter");
        l.onExit = log("exit");
        l.onUp = log("up");
        l.onDrag = log("drag");
        l.onSelect = log("select");
    }

    pf::Node* piece = nullptr;
    std::vector<std::string> seen;
    std::vector<pf::Vec2> positions;
};

TEST_F(EventListenersTest, GetSharesOneListenerPerNode) {
    EventTriggerListener* first = EventTriggerListener::Get(piece);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EventTriggerListener::Get(piece), first);
    EXPECT_EQ(piece->GetComponent<EventTriggerListener>(), first);

    pf::LogCapture log;
    EXPECT_EQ(EventTriggerListener::Get(nullptr), nullptr);
    // A null node gives a null listener and one logged error instead of a crash.
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
}

TEST_F(EventListenersTest, PointerEventsReachTheCallbacksWithTheirPositions) {
    Record(*EventTriggerListener::Get(piece));
    Press({360, 640});
    Move({362, 641});  // below the drag threshold
    Move({380, 650});
    Move({400, 660});
    Release({400, 660});
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "drag", "drag", "up", "exit"}));
    ASSERT_EQ(positions.size(), 6u);
    // Index 1 is the press. The first small move produced no drag, so index 2 is the drag at (380,
    // 650) and index 3 the one at (400, 660).
    EXPECT_EQ(positions[1], (pf::Vec2{360, 640}));
    EXPECT_EQ(positions[3], (pf::Vec2{400, 660}));
}

TEST_F(EventListenersTest, ACallbackSetToNoneIsSwitchedOff) {
    EventTriggerListener* listener = EventTriggerListener::Get(piece);
    Record(*listener);
    // Clearing happens after Record has filled all of them. The gesture still enters, drags and
    // exits, so the empty callbacks are really reached and have to be skipped.
    listener->onDrag = nullptr;
    listener->onEnter = nullptr;
    listener->onExit = nullptr;
    Press();
    Move({420, 640});
    Release({420, 640});
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

TEST_F(EventListenersTest, SelectionIsForwardedAndUpdateSelectedRunsEveryFrame) {
    // The button makes the node selectable; a press then selects it.
    piece->AddComponent<pf::Button>();
    EventTriggerListener* listener = EventTriggerListener::Get(piece);
    Record(*listener);
    int updates = 0;
    listener->onUpdateSelect = [&](pf::PointerEventData&) { ++updates; };
    RunFrames(2);
    EXPECT_EQ(updates, 0);
    Press();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "select"), 1);
    // The press may already have run some updates, so the check counts from here: three frames
    // must add exactly three.
    int afterPress = updates;
    RunFrames(3);
    EXPECT_EQ(updates, afterPress + 3);
}

// Notes each tap call with the name of the node passed in, which shows that the forwarded node is
// the collider's own.
struct TapLog : ITapEvent {
    void OnTapDown(pf::Node* n, pf::PointerEventData&) override { Add("down", n); }
    void OnTapMove(pf::Node* n, pf::PointerEventData&) override { Add("move", n); }
    void OnTapUp(pf::Node* n, pf::PointerEventData&) override { Add("up", n); }
    void Add(const char* what, pf::Node* n) {
        calls.push_back(what + std::string(" ") + n->Name());
    }
    std::vector<std::string> calls;
};

TEST_F(EventListenersTest, TapColliderForwardsToItsListenerWithItsNode) {
    auto* tap = piece->AddComponent<TapCollider2DEvent>();
    // This first tap happens with no listener set. It must pass quietly, and it leaves no trace in
    // the expected calls.
    Press();
    Release();
    TapLog listener;
    // The collider gets a plain pointer to a local object, so no tap may be sent after this test's
    // scope ends.
    tap->iTap = &listener;
    Press();
    Move({400, 640});
    Release({400, 640});
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"down piece", "move piece", "up piece"}));
}

}  // namespace
}  // namespace gg
