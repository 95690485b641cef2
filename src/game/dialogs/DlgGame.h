// The dialogs' way to the game: the screen, its score panel and the quest
// manager, or none after one error line naming who needed them.
#pragma once

#include <string_view>

namespace gg {

class PuzzleTable;
class QuestMgr;
class VantorAct;

class DlgGame {
  public:
    static VantorAct* Act(std::string_view caller);
    static PuzzleTable* Table(std::string_view caller);
    static QuestMgr* Quests(std::string_view caller);
};

}  // namespace gg
