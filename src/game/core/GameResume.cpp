/*
 * Copies the live game into a SavedGame and rebuilds the screen from one. Colours travel as
 * indices into Config::CUBE_COLOR_INDEX, and pieces as slot, type, colour and whether they fitted.
 * Apply lays the board first and then deals the tray, because each dealt piece is tested against
 * the board and compared with its saved flag. Score, flags and generator state are set only once
 * all pieces agree.
 */
#include "game/core/GameResume.h"

#include <algorithm>
#include <cmath>

#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GameKeeper.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/GameOverDlg.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/ReviveDlg.h"
#include "game/framework/ExtNode.h"
#include "game/panel/PuzzleTable.h"
#include "platform/core/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace gg {
namespace {

// An unknown key becomes 0, so the saved number can always be used as an index into a non-empty
// table.
int ColourIndex(const std::string& key) {
    const auto& keys = Config::CUBE_COLOR_INDEX;
    auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? 0 : int(it - keys.begin());
}

}  // namespace

// Inverts the placing in GamePlayer::AddDragNode: in a tray 600 wide a third is 200, so x = -200
// gives -1 + 1 = slot 0 and x = 200 gives slot 2. Rounding absorbs small offsets, and a tray
// without a width gives slot 0.
int GameResume::SlotOf(const CubeBinder& piece) {
    const pf::Node* tray = piece.GetNode()->Parent();
    float third = tray && tray->Rect() ? tray->Rect()->Size().x / 3 : 0;
    if (third <= 0) return 0;
    int slot = int(std::lround(piece.originalPos().x / third)) + 1;
    return std::clamp(slot, 0, Config::DRAG_CUBE_TYPE_COUNT - 1);
}

SavedGame GameResume::Capture(const VantorAct& act) {
    SavedGame game;
    CaptureBoard(act, game);
    CaptureTray(act, game);
    game.score = act.table ? act.table->scoreCurr() : 0;
    game.preBest = act.table ? act.table->preBest() : 0;
    // Capped at 1 because ResumeEnd only asks whether the revive has been used.
    game.reviveTime = std::min(act.reviveTime, 1);
    game.over = act.gameEnded_;
    game.drops = act.drops_;
    game.random = pf::Random::State();
    return game;
}

void GameResume::CaptureBoard(const VantorAct& act, SavedGame& game) {
    const auto& blocks = act.info()->blocks();
    const auto& preview = act.info()->tmpBlocks;
    for (int x = 0; x < Config::ROWS && x < int(blocks.size()); ++x) {
        for (int y = 0; y < Config::COLUMNS && y < int(blocks[size_t(x)].size()); ++y) {
            const CubeBlock* cell = blocks[size_t(x)][size_t(y)];
            // A preview is not the board: it goes when the piece does.
            bool shown = std::find(preview.begin(), preview.end(), cell) != preview.end();
            if (cell->HasBlock() && !shown)
                game.cells[size_t(x)][size_t(y)] = ColourIndex(cell->color);
        }
    }
}

void GameResume::CaptureTray(const VantorAct& act, SavedGame& game) {
    pf::Node* tray = act.dragLayer;
    for (int i = 0; tray != nullptr && i < tray->ChildCount(); ++i) {
        auto* piece = tray->GetChild(i)->GetComponent<CubeBinder>();
        if (piece == nullptr) continue;
        game.tray.push_back(
            {SlotOf(*piece), piece->type(), ColourIndex(piece->color()), piece->CanInsert()});
    }
    // Puts the pieces in slot order, whatever order the tray's children are in.
    std::sort(game.tray.begin(), game.tray.end(),
              [](const SavedGame::Piece& a, const SavedGame::Piece& b) { return a.slot < b.slot; });
}

// On false the board and some pieces are already laid out, but the score, the flags and the
// generator are untouched.
bool GameResume::Apply(VantorAct& act, const SavedGame& game) {
    if (act.tableLayer != nullptr) {
        act.tableLayer->SetLocalScale(pf::Vec3::One());
        if (auto* group = act.tableLayer->GetComponent<pf::CanvasGroup>()) group->SetAlpha(1);
    }
    // DealPiece adds without looking at what the tray holds, so old pieces have to go first.
    if (act.dragLayer != nullptr) ExtNode::ClearChildren(act.dragLayer, true);
    LayBoard(act, game);
    int wrong = DealTray(act, game);
    if (wrong >= 0) {
        GameKeeper::Drop("the piece in slot " + std::to_string(wrong) +
                         " does not match the board");
        return false;
    }
    if (act.table) act.table->ResumePlay(game.score, game.preBest);
    act.reviveTime = game.reviveTime;
    act.isOver_ = game.over;
    act.gameEnded_ = game.over;
    act.drops_ = game.drops;
    act.playing_ = true;
    // Restored after the board and tray are laid, so random numbers drawn by those steps do not
    // shift the saved sequence.
    pf::Random::SetState(game.random);
    act.OnResetPlay();
    if (game.over) ResumeEnd(act, game);
    return true;
}

// The reset builds the cells if needed and empties them, so only occupied ones are filled. Colours
// index the table unchecked: a saved cell must be EMPTY or a valid index.
void GameResume::LayBoard(VantorAct& act, const SavedGame& game) {
    GamePlayer& board = *act.info();
    board.ResetPlay(false);
    const auto& blocks = board.blocks();
    for (int x = 0; x < Config::ROWS && x < int(blocks.size()); ++x) {
        for (int y = 0; y < Config::COLUMNS && y < int(blocks[size_t(x)].size()); ++y) {
            int colour = game.cells[size_t(x)][size_t(y)];
            if (colour == SavedGame::EMPTY) continue;
            blocks[size_t(x)][size_t(y)]->SetInset(Config::CUBE_COLOR_INDEX[size_t(colour)], true);
        }
    }
}

// Stops at the first mismatch and returns its slot, leaving the pieces dealt so far in the tray.
int GameResume::DealTray(VantorAct& act, const SavedGame& game) {
    for (const SavedGame::Piece& piece : game.tray) {
        const std::string& colour = Config::CUBE_COLOR_INDEX[size_t(piece.color)];
        if (act.info()->DealPiece(piece.type, piece.slot, colour) != piece.canInsert)
            return piece.slot;
    }
    return -1;
}

// The board as the game's end left it, darkened, and the dialog it was
// showing: the revive offer while the revive is unused, its result after.
void GameResume::ResumeEnd(VantorAct& act, const SavedGame& game) {
    for (const auto& line : act.info()->blocks()) {
        for (CubeBlock* cell : line) {
            if (!cell->HasBlock() || cell->cover == nullptr) continue;
            // Shown at full darkness at once, without the fade of GamePlayer::PlayAnimGameOver.
            cell->cover->SetAlpha(1);
            cell->cover->GetNode()->SetActive(true);
        }
    }
    if (game.reviveTime == 0) {
        ResDialog::ShowDlg<ReviveDlg>();
        return;
    }
    act.PlayTranExit();
    ResDialog::ShowDlg<GameOverDlg>();
}

}  // namespace gg
