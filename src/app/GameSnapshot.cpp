/*
 * Reads the running game and turns it into plain values and JSON without changing anything. Nearly
 * all of it starts from the global VantorAct::Ins, which leads to the board cells, the tray layer
 * and the dialog layer, while stored figures come from StoragePuzzle, PlayStats and Preference.
 * State puts the whole answer together from the smaller readers, several of which are public so
 * that other code can ask for one part alone. The board is indexed by x first and then y, and
 * Blocks guards the access to it.
 */
#include "app/GameSnapshot.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/framework/Preference.h"
#include "game/framework/UIDialog.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/PlayStats.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/Runtime.h"
#include "platform/ui/UIGeometry.h"

namespace app {

using namespace gg;

namespace {

// A JSON array of the texts, moved in: the library's own conversion copies each one.
GameSnapshot::Json Texts(std::vector<std::string> texts) {
    GameSnapshot::Json array = GameSnapshot::Json::array();
    for (std::string& text : texts) array.push_back(std::move(text));
    return array;
}

// The preview test comes before the colour, so a cell in the preview list reads 'p' whatever its
// colour. Otherwise the last character of the colour key is the digit, and a filled cell without a
// key reads '0'.
char CellChar(const CubeBlock& cell, const std::vector<CubeBlock*>& preview) {
    if (cell.IsEmpty()) return '.';
    if (std::find(preview.begin(), preview.end(), &cell) != preview.end()) return 'p';
    return cell.color.empty() ? '0' : cell.color.back();
}

// An unknown key gives 0, the same answer as the first colour in the list.
int ColourIndex(const std::string& key) {
    const auto& keys = Config::CUBE_COLOR_INDEX;
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? 0 : int(it - keys.begin());
}

// The one gate to the board: a result that is not null also proves that VantorAct::Ins and its
// info() exist, and callers use both without checking again. Null means there is no screen yet or
// its cells have not been made.
const std::vector<std::vector<CubeBlock*>>* Blocks() {
    if (VantorAct::Ins == nullptr || VantorAct::Ins->info() == nullptr) return nullptr;
    const auto& blocks = VantorAct::Ins->info()->blocks();
    if (int(blocks.size()) < Config::ROWS || blocks[0].empty()) return nullptr;
    return &blocks;
}

}  // namespace

std::vector<std::string> GameSnapshot::BoardRows() {
    // Starts with every cell empty, so a board that does not exist yet still gives rows of the
    // full size.
    std::vector<std::string> rows(size_t(Config::COLUMNS), std::string(size_t(Config::ROWS), '.'));
    const auto* blocks = Blocks();
    if (blocks == nullptr) return rows;
    const auto& preview = VantorAct::Ins->info()->tmpBlocks;
    // ROWS bounds x and COLUMNS bounds y here, as in CellScreen.
    for (int x = 0; x < Config::ROWS; ++x) {
        for (int y = 0; y < Config::COLUMNS && y < int((*blocks)[size_t(x)].size()); ++y) {
            // Swaps the indices, because the blocks are stored by x and the texts are rows: the
            // cell at x = 2, y = 5 becomes character 2 of text 5.
            rows[size_t(y)][size_t(x)] = CellChar(*(*blocks)[size_t(x)][size_t(y)], preview);
        }
    }
    return rows;
}

std::optional<pf::Vec2> GameSnapshot::CellScreen(int x, int y) {
    const auto* blocks = Blocks();
    // The range is checked before the blocks are indexed, so negative or too large coordinates
    // from a command give no value.
    if (blocks == nullptr || x < 0 || y < 0 || x >= Config::ROWS || y >= Config::COLUMNS)
        return std::nullopt;
    return pf::UIGeometry::WorldToScreen(
        (*blocks)[size_t(x)][size_t(y)]->GetNode()->WorldPosition());
}

std::string GameSnapshot::NoCellError(int x, int y) {
    return "no board cell (" + std::to_string(x) + ", " + std::to_string(y) +
           "); cells run from 0 to " + std::to_string(Config::ROWS - 1);
}

// Works from the piece's originalPos, not from where its node is now, so the current position
// during a drag plays no part.
int GameSnapshot::SlotOf(const CubeBinder& piece) {
    const pf::Node* tray = piece.GetNode()->Parent();
    float third = tray && tray->Rect() ? tray->Rect()->Size().x / 3 : 0;
    // Without a parent rectangle, or with one of no width, there is nothing to divide by and the
    // slot is 0.
    if (third <= 0) return 0;
    // Positions are measured from the tray's middle. In a tray 600 wide a third is 200, so x =
    // -200, 0 and 200 give the slots 0, 1 and 2. The clamp catches positions further out.
    int slot = int(std::lround(piece.originalPos().x / third)) + 1;
    return std::clamp(slot, 0, Config::DRAG_CUBE_TYPE_COUNT - 1);
}

CubeBinder* GameSnapshot::TrayPiece(int slot) {
    if (VantorAct::Ins == nullptr || VantorAct::Ins->dragLayer == nullptr) return nullptr;
    pf::Node* tray = VantorAct::Ins->dragLayer;
    for (int i = 0; i < tray->ChildCount(); ++i) {
        auto* piece = tray->GetChild(i)->GetComponent<CubeBinder>();
        // Children without a CubeBinder are passed over, and if two pieces round to the same slot
        // the first child wins.
        if (piece != nullptr && SlotOf(*piece) == slot) return piece;
    }
    return nullptr;
}

std::vector<std::string> GameSnapshot::ShowingDialogs() {
    std::vector<std::string> names;
    pf::Node* layer = VantorAct::Ins ? VantorAct::Ins->DlgMgr : nullptr;
    // The layer is tested in the loop condition, so a missing screen or layer gives an empty list.
    // Names come in child order.
    for (int i = 0; layer != nullptr && i < layer->ChildCount(); ++i) {
        auto* dlg = layer->GetChild(i)->GetComponent<UIDialog>();
        if (dlg != nullptr && dlg->IsShowing()) names.push_back(dlg->Name());
    }
    return names;
}

// Needs VantorAct::Ins to be set, which State checks before it gets here; only a missing drag
// layer is handled, as an empty tray. Entries follow child order, so a reader should go by the
// slot and not by the index.
std::vector<GameSnapshot::TrayEntry> GameSnapshot::TrayEntries(const ToWindow& toWindow) {
    std::vector<TrayEntry> entries;
    pf::Node* layer = VantorAct::Ins->dragLayer;
    for (int i = 0; layer != nullptr && i < layer->ChildCount(); ++i) {
        auto* piece = layer->GetChild(i)->GetComponent<CubeBinder>();
        if (piece == nullptr) continue;
        pf::Vec2 at = toWindow(pf::UIGeometry::WorldToScreen(piece->GetNode()->WorldPosition()));
        entries.push_back({SlotOf(*piece),
                           int(piece->type()) + 1,
                           ColourIndex(piece->color()),
                           piece->CanInsert(),
                           {std::round(at.x), std::round(at.y)}});
    }
    return entries;
}

GameSnapshot::Json GameSnapshot::Tray(const ToWindow& toWindow) {
    Json tray = Json::array();
    for (const TrayEntry& piece : TrayEntries(toWindow)) {
        // Field by field: a nested initializer list copies every value it holds once more.
        Json& entry = tray.emplace_back(Json::object());
        entry["slot"] = piece.slot;
        entry["type"] = piece.type;
        entry["color"] = piece.color;
        entry["canInsert"] = piece.canInsert;
        // This must stay the last key added to the entry. An ordered_json object keeps its members
        // in a vector, so adding another key could move them and leave this reference dangling.
        Json& screen = entry["screen"] = Json::array();
        screen.push_back(piece.screen.x);
        screen.push_back(piece.screen.y);
    }
    return tray;
}

GameSnapshot::Json GameSnapshot::Quests() {
    Json quests = Json::array();
    // Both end ids are included, and each quest becomes a pair of progress and state in id order.
    for (int id = QuestMgr::QUEST_BOMB; id <= QuestMgr::QUEST_VIDEO; ++id) {
        quests.push_back({StoragePuzzle::QuestProgressGet(id), StoragePuzzle::QuestStateGet(id)});
    }
    return quests;
}

GameSnapshot::Json GameSnapshot::Stats() {
    PlayStats::Figures f = PlayStats::Read();
    // The two averages and times are widened to double before rounding to one decimal, so 12.34
    // becomes 12.3; rounding as float would print a long tail of digits.
    return {{"gamesPlayed", f.gamesPlayed},
            {"bestScore", f.bestScore},
            {"averageScore", std::round(double(f.averageScore) * 10) / 10},
            {"linesCleared", f.linesCleared},
            {"biggestClear", f.biggestClear},
            {"longestGame", f.longestGame},
            {"revivesUsed", f.revivesUsed},
            {"hammersUsed", f.hammersUsed},
            {"refreshesUsed", f.refreshesUsed},
            {"playSeconds", std::round(double(f.playSeconds) * 10) / 10}};
}

GameSnapshot::Json GameSnapshot::Settings() {
    // The game stores whether sound is muted, while the answer says whether it is on, hence the
    // negation.
    return {{"sound", !Preference::GetSoundMute()}, {"colourMarks", Preference::GetColourMarks()}};
}

std::optional<GameSnapshot::Json> GameSnapshot::State(const pf::Runtime& runtime,
                                                      const ToWindow& toWindow) {
    // Without a screen it returns before any reader runs, since some of them use the instance
    // unchecked. The keys appear in the answer in the order they are assigned below.
    VantorAct* act = VantorAct::Ins;
    if (act == nullptr) return std::nullopt;
    HelpLayer* help = act->helpLayer;
    Json state;
    state["board"] = Texts(BoardRows());
    state["tray"] = Tray(toWindow);
    state["score"] = act->table ? act->table->scoreCurr() : 0;
    state["best"] = StoragePuzzle::GetScoreBest();
    state["isOver"] = act->isOver();
    state["tutorial"] = act->IsInHelp();
    // The live layer has priority, and the stored index stands in when there is none. The award
    // progress below is chosen the same way.
    state["helpIdx"] = help ? help->helpIdx() : StoragePuzzle::GetHelpIndex();
    state["dialogs"] = Texts(ShowingDialogs());
    state["coins"] = StoragePuzzle::CoinGet();
    state["hammer"] = StoragePuzzle::GetHammer();
    state["refresh"] = StoragePuzzle::GetRefresh();
    state["wheel"] = StoragePuzzle::WheelGet();
    state["quests"] = Quests();
    state["award"] = AwardMgr::Ins ? AwardMgr::Ins->progress : StoragePuzzle::ProgressGet();
    state["timeScale"] = runtime.clock.TimeScale();
    state["redraws"] = runtime.Redraws();
    state["stats"] = Stats();
    state["settings"] = Settings();
    return state;
}

}  // namespace app
