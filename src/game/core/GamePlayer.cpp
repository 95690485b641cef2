/*
 * Runs the board's rules over a grid of cell objects and a bit mask that mirrors which of them
 * hold a gem. The cells are built on the first reset; OnCellChanged then has to run whenever a gem
 * goes on or off, because fit and line tests read the mask. A drag step removes the old preview,
 * tests the shape at the cell under the piece, draws the new preview and tints the lines it would
 * fill. A drop places through the same path, after which GridClear can empty full lines. Dealing
 * ends the game when no dealt piece fits.
 */
#include "game/core/GamePlayer.h"

#include <algorithm>
#include <cmath>

#include "game/core/CellGridHint.h"
#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/ResVantor.h"
#include "game/core/ShapeMask.h"
#include "game/core/VantorAct.h"
#include "game/framework/Actions.h"
#include "game/framework/CommUtil.h"
#include "game/framework/ExtNode.h"
#include "game/framework/ExtTransLocal.h"
#include "game/framework/ExtUI.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleTable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"

namespace gg {
namespace {

// Seconds between neighbouring diagonals of the fade-in wave.
constexpr float kFadeStep = 0.04f;
// How long a dealt piece takes to grow from half its resting scale to the full one.
constexpr float kScaleInSeconds = 0.15f;

}  // namespace

// blocks_ starts as ROWS empty columns, so loops that check the inner size do nothing until
// InitTableBlock has built the cells.
GamePlayer::GamePlayer(VantorAct* game)
    : blocks_(Config::ROWS),
      checkSize_(float(Config::CUBE_WIDTH) * Config::CHECK_COLLIDER_RECT_SCALE,
                 float(Config::CUBE_HEIGHT) * Config::CHECK_COLLIDER_RECT_SCALE),
      game_(game) {
    // Every row and column tinted at once at most: a drag step never grows it.
    tintedBlocks_.reserve(size_t(2 * Config::ROWS * Config::COLUMNS));
}

// --- board set-up -------------------------------------------------------------

void GamePlayer::InitTableBlock() {
    pf::Node* layer = game_->tableLayer;
    if (layer == nullptr || game_->Res == nullptr || game_->Res->cubeBlock == nullptr) {
        pf::Log::Error("GamePlayer: the activity needs tableLayer and Res with cubeBlock set");
        return;
    }
    // Children on the layer mean the board is already built, so later calls keep the cells and the
    // pointers to them.
    if (layer->ChildCount() > 0) return;
    blocks_.assign(Config::ROWS, {});
    // CellPosition and AddTableCube read these sizes, so they are set before the first cell is
    // made.
    itemH_ = Config::CUBE_WIDTH;
    itemW_ = Config::CUBE_HEIGHT;
    col = Config::COLUMNS;
    row = Config::ROWS;
    for (int x = 0; x < row; ++x) {
        blocks_[x].assign(Config::COLUMNS, nullptr);
        for (int y = 0; y < col; ++y) {
            CubeBlock* cell = AddTableCube(*game_->Res->cubeBlock, layer, CellPosition(x, y));
            blocks_[x][y] = cell;
            // Set before OnCellChanged, which finds the cell's bit by this index.
            cell->gridIndex = {x, y};
            mask_.SetExists(x, y, true);
            OnCellChanged(*cell);
            cell->GetNode()->SetActive(false);
        }
    }
    const pf::Vec3 first = CellPosition(0, 0);
    // The diagonal neighbour gives both strides at once; the y stride is negative because y runs
    // down the screen.
    const pf::Vec3 step = CellPosition(1, 1) - first;
    layer->AddComponent<CellGridHint>()->SetGrid({first.x, first.y}, {step.x, step.y}, row, col);
}

// Centres the grid on the layer's origin by taking off (ROWS - 1) / 2 strides: with 9 rows and
// columns, cell (4, 4) lands on (0, 0).
pf::Vec3 GamePlayer::CellPosition(int x, int y) const {
    const int d = game_->ItemDeltaWH;
    int px = (d + Config::ITEM_SPACE + itemW_) * x -
             (Config::ITEM_SPACE + d + Config::CUBE_HEIGHT) * ((Config::ROWS - 1) / 2);
    int py = (Config::ITEM_SPACE + d + Config::CUBE_WIDTH) * ((Config::COLUMNS - 1) / 2) -
             (d + Config::ITEM_SPACE + itemH_) * y;
    return {float(px), float(py), 0};
}

// The parent takes ownership of the new node, so the returned pointer is only borrowed. The
// prefab's own z is kept.
CubeBlock* GamePlayer::AddTableCube(const pf::Prefab& tpl, pf::Node* parent, pf::Vec3 position) {
    std::unique_ptr<pf::Node> clone = tpl.Build();
    clone->MakeRect().SetSize({float(itemW_), float(itemH_)});
    pf::Node* node = parent->AddChild(std::move(clone), false);
    node->SetLocalScale(pf::Vec3::One());
    node->SetLocalPosition({position.x, position.y, node->LocalPosition().z});
    auto* cell = node->GetComponent<CubeBlock>();
    if (cell == nullptr) cell = node->AddComponent<CubeBlock>();
    return cell->Init(this);
}

void GamePlayer::ResetPlay(bool isAnim) {
    resetTmpTable(true);
    InitTableBlock();
    for (int x = 0; x < row && x < int(blocks_.size()); ++x) {
        for (int y = 0; y < col && y < int(blocks_[x].size()); ++y) {
            CubeBlock* cell = blocks_[x][y];
            cell->ResetPlay();
            if (isAnim) FadeInCell(*cell, x, y);
        }
    }
}

// Hides the cell's background and shows it after a delay that grows downwards and to the left.
// With 9 rows the top right cell (8, 0) waits 1 * 0.04 = 0.04 s and the bottom left cell (0, 8)
// waits 17 * 0.04 = 0.68 s.
void GamePlayer::FadeInCell(CubeBlock& cell, int x, int y) {
    // Restarted for every cell within one frame, so it is heard once.
    if (!SoundMgr::MuteSound() && game_->audioStart) game_->audioStart->Play();
    auto* background = cell.GetComponent<pf::Image>();
    if (background == nullptr) return;
    background->SetAlpha(0);
    // The weak handle turns the callback into a no-op if the image is gone by the time it runs.
    pf::Weak<pf::Image> shown(background);
    Actions::sequence(cell.GetNode())
        .AppendInterval(float(y + Config::ROWS - x) * kFadeStep)
        .AppendCallback([shown] {
            if (shown) shown->SetAlpha(1);
        });
}

// The cells are filled before the piece is added, because AddDragNode tests it against the board
// as it stands. Slot 1 is the middle of the tray.
void GamePlayer::InitHelpTable(const ShapeMatrix& array, CubeType drag) {
    ResetPlay(false);
    InitTableBlock();
    const auto& keys = Config::CUBE_COLOR_INDEX;
    for (int i = 0; i < int(array.size()); ++i) {
        for (int j = 0; j < int(array[i].size()); ++j) {
            if (array[i][j] != 1) continue;
            if (j >= int(blocks_.size()) || i >= int(blocks_[j].size())) {
                pf::Log::Error("GamePlayer: the tutorial's cell (" + std::to_string(j) + ", " +
                               std::to_string(i) + ") lies outside the board; skipped");
                continue;
            }
            blocks_[j][i]->SetInset(keys[CommUtil::RandomIndex(int(keys.size()))], true);
        }
    }
    AddDragNode(drag, 1, Config::CUBE_COLOR_INDEX[1]);
}

// --- placement ----------------------------------------------------------------

void GamePlayer::OnCellChanged(const CubeBlock& cell) {
    mask_.SetOccupied(cell.gridIndex.x, cell.gridIndex.y, cell.HasBlock());
}

bool GamePlayer::insetTable(GridIndex index) const {
    return mask_.IsFree(index.x, index.y);
}

// The shape's column moves x and its row moves y. TYPE_08 at (2, 3) needs (2, 3) from its first
// row and (2, 4), (3, 4), (4, 4) from its second.
bool GamePlayer::CheckInsetCubeTypeItem(const ShapeMatrix& array, GridIndex index) const {
    for (int i = 0; i < int(array.size()); ++i) {
        for (int j = 0; j < int(array[i].size()); ++j) {
            // No range check is made here: near the right or bottom edge, indices past the board
            // reach the mask's IsFree as they are.
            if (array[i][j] != 0 && !insetTable({index.x + j, index.y + i})) return false;
        }
    }
    return true;
}

bool GamePlayer::CheckInsetCubeType(CubeType type) const {
    return mask_.FitsAnywhere(ShapeMask::Of(type));
}

OptGridIndex GamePlayer::checkIsInTable(const CubeBinder& binder) const {
    // Both spans are inclusive. A board without cells gives ys.last = -1, so nothing is scanned.
    CellSpan xs{0, int(blocks_.size()) - 1};
    CellSpan ys{0, blocks_.empty() ? -1 : int(blocks_[0].size()) - 1};
    const pf::Vec3 at = binder.GetNode()->WorldPosition();
    NarrowToPoint(binder, at, xs, ys);
    for (int x = xs.first; x <= xs.last; ++x) {
        for (int y = ys.first; y <= ys.last && y < int(blocks_[x].size()); ++y) {
            if (binder.ContainsBlockAt(at, *blocks_[x][y])) return GridIndex{x, y};
        }
    }
    return std::nullopt;
}

// The cells whose snap windows can hold the piece's anchor lie within a
// window's reach of the point, which the cell stride gives by arithmetic;
// the exact window test then runs on those few, in the same order as over
// the whole board, so the answer is the same. The reach is widened by a
// quarter of a cell, far beyond the rounding of the world positions, so a
// cell the exact test would accept is never left out.
void GamePlayer::NarrowToPoint(const CubeBinder& binder, pf::Vec3 at, CellSpan& xs,
                               CellSpan& ys) const {
    // The strides are measured from cells (0, 0) and (1, 1), so both must exist. Each early return
    // leaves the spans whole, which only costs a full scan.
    if (xs.last < 1 || ys.last < 1) return;
    pf::Vec3 origin = blocks_[0][0]->GetNode()->WorldPosition();
    // The board layer is moved and scaled, never turned: the diagonal
    // neighbour gives both strides.
    pf::Vec3 diagonal = blocks_[1][1]->GetNode()->WorldPosition();
    float strideX = diagonal.x - origin.x;
    float strideY = diagonal.y - origin.y;
    // Written as a negation so that a NaN stride is caught as well as a zero one.
    if (!(std::abs(strideX) > 0) || !(std::abs(strideY) > 0)) return;
    // The strides are world distances while checkSize_ is in canvas units, so the reach is scaled
    // before the two are divided.
    pf::Vec3 s = game_->Res ? game_->Res->CanvasScale() : pf::Vec3::One();
    pf::Vec3 p = at + binder.LeftTop();
    // Turns a distance into a range of indices. With offset 200, stride 80 and reach 50 the centre
    // is 2.5 and the reach 0.625 + 0.25 = 0.875 cells, so 1.625 to 3.375 leaves cells 2 and 3. A
    // negative stride works too, since the offset along it is negative as well.
    auto narrow = [](CellSpan& span, float offset, float stride, float reach) {
        constexpr float kSlopCells = 0.25f;
        float centre = offset / stride;
        float cells = std::abs(reach / stride) + kSlopCells;
        if (!std::isfinite(centre) || !std::isfinite(cells)) return;
        float lo = std::ceil(centre - cells);
        float hi = std::floor(centre + cells);
        // Compared as floats, so a point far off the board yields an empty span before anything is
        // cast to int.
        if (hi < float(span.first) || lo > float(span.last)) {
            span = {0, -1};  // off the board
            return;
        }
        span = {std::max(span.first, int(lo)), std::min(span.last, int(hi))};
    };
    narrow(xs, p.x - origin.x, strideX, checkSize_.x * s.x);
    narrow(ys, p.y - origin.y, strideY, checkSize_.y * s.y);
}

// Returns the anchor cell when the piece fits there and none otherwise. Off the board, or on a
// cell where it does not fit, lastIndex is cleared, so the next step tests afresh.
OptGridIndex GamePlayer::checkIsInsetTable(const CubeBinder& binder, bool isInset) {
    OptGridIndex idx = checkIsInTable(binder);
    if (!idx) {
        lastIndex.reset();
        resetTmpTable(isInset);
        return std::nullopt;
    }
    // An unchanged anchor needs no redraw. This return also applies to a drop and places nothing,
    // so a caller that wants the piece placed must clear lastIndex first.
    if (lastIndex && *lastIndex == *idx) return idx;
    // The old preview has to go before the fit test: its cells count as occupied and would block
    // the piece's own next position.
    resetTmpTable(isInset);
    const ShapeMatrix& shape = CubeTypeData::Shape(binder.type());
    OptGridIndex result;
    if (CheckInsetCubeTypeItem(shape, *idx)) {
        insetTableNode(*idx, shape, binder.color(), isInset);
        result = idx;
    }
    lastIndex = result;
    return result;
}

void GamePlayer::insetTableNode(GridIndex anchor, const ShapeMatrix& array,
                                const std::string& color, bool isInset) {
    for (int i = 0; i < int(array.size()); ++i) {
        for (int j = 0; j < int(array[i].size()); ++j) {
            if (array[i][j] != 1) continue;
            int x = anchor.x + j;
            int y = anchor.y + i;
            if (x < 0 || y < 0 || x >= int(blocks_.size()) || y >= int(blocks_[x].size())) {
                continue;
            }
            blocks_[x][y]->SetInset(color, isInset);
        }
    }
    // The preview's gems already count as occupied here, so the line check finds the lines the
    // drop would complete.
    if (!isInset) SetTmpRowCol(color);
}

void GamePlayer::resetTmpTable(bool isInsert) {
    for (CubeBlock* cell : tmpBlocks) cell->ClearInsetTmp();
    tmpBlocks.clear();
    if (isInsert) return;
    // Only the line highlight gives a cell another sprite than its gem's, so
    // the cells it tinted are all that can need their gem back.
    for (CubeBlock* cell : tintedBlocks_) cell->RestoreInsertTmp();
    tintedBlocks_.clear();
}

// --- lines --------------------------------------------------------------------

std::array<std::vector<int>, 2> GamePlayer::GridClearCheck(bool /*isTmp*/) const {
    std::array<std::vector<int>, 2> full;
    for (int i = 0; i < BoardMask::kSide; ++i) {
        if (mask_.FullX(i)) full[0].push_back(i);
        if (mask_.FullY(i)) full[1].push_back(i);
    }
    return full;
}

// Both lists are taken before anything is cleared. Clearing one line first would empty a cell of
// every line crossing it, and a crossing pair would then count as 1 instead of 2.
int GamePlayer::GridClear() {
    auto lines = GridClearCheck(false);
    for (int i : lines[0]) ClearRow(i);
    for (int i : lines[1]) ClearCol(i);
    return int(lines[0].size() + lines[1].size());
}

// The argument is an x index, so this empties a vertical line on screen; ClearCol takes a y and
// empties a horizontal one.
void GamePlayer::ClearRow(int row) {
    if (row < 0 || row >= int(blocks_.size())) return;
    for (int k = 0; k < int(blocks_.size()) && k < int(blocks_[row].size()); ++k) {
        blocks_[row][k]->ClearBlock();
    }
}

void GamePlayer::ClearCol(int col) {
    if (col < 0) return;
    for (int k = 0; k < int(blocks_.size()); ++k) {
        if (col < int(blocks_[k].size())) blocks_[k][col]->ClearBlock();
    }
}

void GamePlayer::SetTmpRowCol(const std::string& color) {
    auto lines = GridClearCheck(false);
    // One length serves both directions, so the board has to be square.
    const int n = int(blocks_.size());
    auto tint = [this, &color](CubeBlock* cell) {
        if (!cell->HasBlock()) return;
        cell->SetInsertTmp(color);
        // A cell where two full lines cross is listed twice, which the reserve of 2 * ROWS *
        // COLUMNS allows for.
        tintedBlocks_.push_back(cell);
    };
    for (int i : lines[0]) {
        for (int k = 0; k < n; ++k) tint(blocks_[i][k]);
    }
    for (int i : lines[1]) {
        for (int k = 0; k < n; ++k) tint(blocks_[k][i]);
    }
}

// --- hammer and effects -------------------------------------------------------

bool GamePlayer::UnderHammer(const pf::Node& frame, const CubeBlock& cell) const {
    pf::Vec3 s = game_->Res ? game_->Res->CanvasScale() : pf::Vec3::One();
    pf::Vec2 size = frame.Rect() ? frame.Rect()->Size() : pf::Vec2{};
    pf::Vec3 f = frame.WorldPosition();
    pf::Vec3 c = cell.GetNode()->WorldPosition();
    return std::abs(f.x - c.x) / s.x < size.x * 0.5f && std::abs(f.y - c.y) / s.y < size.y * 0.5f;
}

void GamePlayer::CheckHammerMove(const pf::Node& node) {
    for (const auto& line : blocks_) {
        for (CubeBlock* cell : line) {
            if (!cell->HasBlock() || cell->cover == nullptr) continue;
            // Set both ways, so a cell the frame has just left loses its mark in the same pass.
            cell->cover->GetNode()->SetActive(UnderHammer(node, *cell));
        }
    }
}

void GamePlayer::ClearHammerMarks() {
    for (const auto& line : blocks_) {
        for (CubeBlock* cell : line) {
            if (cell->cover) cell->cover->GetNode()->SetActive(false);
        }
    }
}

// Removes the gems under the frame and returns how many there were.
int GamePlayer::CheckHammerOver(const pf::Node& node) {
    ClearHammerMarks();
    int count = 0;
    for (const auto& line : blocks_) {
        for (CubeBlock* cell : line) {
            if (!cell->HasBlock() || !UnderHammer(node, *cell)) continue;
            cell->ClearBlock();
            ++count;
        }
    }
    // A miss has no side effects: no sound, no score and no game-over check.
    if (count == 0) return 0;
    ResVantor* res = game_->Res;
    if (res && res->MatchAudios.size() > 1) SoundMgr::SoundPlay(res->MatchAudios[1], 1, 1);
    if (game_->table) game_->table->UpdateScore(count, false);
    // Runs after the gems are gone, so it judges the board the remaining pieces now face.
    game_->checkIsGameOver();
    return count;
}

void GamePlayer::PlayAnimGameOver(float duration) {
    if (game_->Res) SoundMgr::SoundPlay(game_->Res->acLose, 1, 1);
    for (const auto& line : blocks_) {
        for (CubeBlock* cell : line) {
            if (!cell->HasBlock() || cell->cover == nullptr) continue;
            // Made transparent before it is switched on, so the cover does not flash at an earlier
            // alpha. The random share of the duration makes the cells darken at different speeds.
            cell->cover->SetAlpha(0);
            cell->cover->GetNode()->SetActive(true);
            Actions::alpha(cell->cover, 1, CommUtil::Random() * duration);
        }
    }
}

// --- tray -----------------------------------------------------------------------

bool GamePlayer::AddDragCubs(bool isReset, int count) {
    pf::Node* tray = game_->dragLayer;
    if (isReset) ExtNode::ClearChildren(tray, true);
    if (tray->ChildCount() > 0) return false;
    std::vector<CubeType> shapes = CreateCubeBinders(Config::DRAG_CUBE_TYPE_COUNT, count);
    // Too few shapes means that nothing fits or no full tray could be made; both fall through to
    // the end of the game.
    if (int(shapes.size()) >= Config::DRAG_CUBE_TYPE_COUNT) {
        int fitting = 0;
        for (int slot = 0; slot < int(shapes.size()); ++slot) {
            if (AddDragNode(shapes[slot], slot, PickColor())) ++fitting;
        }
        if (fitting > 0) return true;
    }
    game_->OnGameOver();
    return true;
}

// Each key gets its own roll in table order, so earlier keys have the advantage and the first also
// takes the case where all rolls fail. Two keys at 50 each come out at about 75 and 25 percent.
std::string GamePlayer::PickColor() {
    for (const std::string& key : Config::CUBE_COLOR_INDEX) {
        if (CommUtil::Random() * 100.0f <= float(Config::ColorProb(key))) return key;
    }
    return Config::CUBE_COLOR_INDEX[0];
}

// Fitting shapes come first in the result and so take the lowest slots. The same shape may be
// picked more than once.
std::vector<CubeType> GamePlayer::CreateCubeBinders(int count, int canAddCount) {
    std::vector<CubeType> fit;
    std::vector<CubeType> unfit;
    for (int t = 0; t < Config::CUBE_TYPE_SIZE; ++t) {
        CubeType type = CubeType(t);
        (CheckInsetCubeType(type) ? fit : unfit).push_back(type);
    }
    std::vector<CubeType> result;
    if (fit.empty()) return result;
    int k = canAddCount;
    // When the unfit shapes cannot fill the remaining places, more fitting ones are taken. With
    // count 3, canAddCount 1 and a single unfit shape, k becomes 3 - 1 = 2.
    if (int(unfit.size()) < count - k) k = count - int(unfit.size());
    if (k > int(fit.size())) k = int(fit.size());
    // Draws evenly and keeps a pick by its show probability, which weights the shapes. At least
    // one fitting shape needs a probability above zero for the loop to end.
    while (int(result.size()) < k) {
        CubeType pick = fit[CommUtil::RandomIndex(int(fit.size()))];
        if (CommUtil::Random() * 100.0f < float(Config::CUBE_SHOW_PROB.at(pick)))
            result.push_back(pick);
    }
    for (int i = 0; i < count - k && i < int(unfit.size()); ++i) {
        result.push_back(unfit[CommUtil::RandomIndex(int(unfit.size()))]);
    }
    return result;
}

// Returns whether the piece fits the board now; a missing layer or a failed build also gives
// false.
bool GamePlayer::AddDragNode(CubeType type, int index, const std::string& color) {
    pf::Node* tray = game_->dragLayer;
    ResVantor* res = game_->Res;
    if (tray == nullptr || res == nullptr || res->cubeBlock == nullptr) {
        pf::Log::Error(
            "GamePlayer.AddDragNode: the activity needs dragLayer and Res with cubeBlock");
        return false;
    }
    float w = ExtUI::GetWidth(tray);
    CubeBinder* piece = CubeBinder::CreateBinder(*res->cubeBlock, type, color);
    if (piece == nullptr) return false;
    ExtNode::AddActor(tray, piece, false);
    float rest = Config::NONE_CUBE_SCALE;
    ExtTransLocal::SetScale(piece->GetNode(), rest * 0.5f);
    Actions::scaleTo(piece, rest, kScaleInSeconds);
    // Slots are a third of the tray apart around its centre: a width of 600 puts slots 0, 1 and 2
    // at -200, 0 and 200. GameResume::SlotOf inverts this, so the two must change together.
    piece->GetNode()->SetLocalPosition({w / 3 * float(index) - w / 3, 0, 0});
    bool can = CheckInsetCubeType(type);
    piece->SetGame(game_, can);
    return can;
}

}  // namespace gg
