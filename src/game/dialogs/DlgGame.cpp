/*
 * Each lookup returns a live object or null and logs one error under the caller's name when it is
 * missing, so callers must still test the result.
 */
#include "game/dialogs/DlgGame.h"

#include <string>

#include "game/core/VantorAct.h"
#include "game/progression/QuestMgr.h"
#include "platform/core/Log.h"

namespace gg {

VantorAct* DlgGame::Act(std::string_view caller) {
    if (VantorAct::Ins == nullptr) {
        pf::Log::Error(std::string(caller) + ": no game screen (VantorAct) in the scene");
    }
    return VantorAct::Ins;
}

PuzzleTable* DlgGame::Table(std::string_view caller) {
    VantorAct* act = Act(caller);
    // Act has already logged the missing screen, so returning here keeps the failure to one line.
    if (act == nullptr) return nullptr;
    if (act->table == nullptr) {
        pf::Log::Error(std::string(caller) + ": the game screen has no score panel (table)");
    }
    return act->table;
}

QuestMgr* DlgGame::Quests(std::string_view caller) {
    if (QuestMgr::Ins == nullptr) {
        pf::Log::Error(std::string(caller) +
                       ": no QuestMgr in the scene; the video is not counted");
    }
    return QuestMgr::Ins;
}

}  // namespace gg
