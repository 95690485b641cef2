/*
 * Builds a tray piece from a shape matrix, holds its colour and resting place, and passes touches
 * to the activity while the piece may be placed. CreateBinder lays out the cells and finishes
 * through OnInit; SetGame follows once the piece has its tray position, because it records that
 * position and hooks up the touches. The snap test compares the anchor point found by SetLeftTop
 * with board cells, and RemoveSelf gives the cells back to the pool before the node goes.
 */
#include "game/core/CubeBinder.h"

#include <algorithm>
#include <cmath>

#include "game/core/CellPool.h"
#include "game/core/Config.h"
#include "game/core/CubeBlock.h"
#include "game/core/CubeTypeData.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/framework/EventTriggerListener.h"
#include "game/framework/GameApp.h"
#include "platform/core/Log.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace gg {
namespace {

// Every piece takes touches over this many cells each way.
constexpr int kTouchCells = 5;

}  // namespace

// ResVantor::Ins must already be in a scene, and the shape matrix needs at least one row, since
// shape[0] gives the column count.
CubeBinder* CubeBinder::CreateBinder(const pf::Prefab& cell, CubeType type,
                                     const std::string& color) {
    ResVantor* res = ResVantor::Ins;
    pf::Node* node = res->GetNode()->GetScene()->AddRoot(res->cubeBinder->Build());
    auto* piece = node->GetComponent<CubeBinder>();
    if (piece == nullptr) piece = node->AddComponent<CubeBinder>();

    const ShapeMatrix& shape = CubeTypeData::Shape(type);
    const int rows = int(shape.size());
    const int cols = int(shape[0].size());
    const int w = Config::CUBE_WIDTH + Config::CUBE_SPACE;
    const int h = Config::CUBE_HEIGHT + Config::CUBE_SPACE;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            if (shape[i][j] != 1) continue;
            // Centres the grid on the piece's origin: three columns of 72 give x = -108 + 36 =
            // -72, then 0 and 72. y falls as i grows, which puts row 0 on top.
            int x = -(w * cols) / 2 + w / 2 + w * j;
            int y = (h * rows) / 2 - h / 2 - h * i;
            CreateBlock(cell, node, {float(x), float(y)});
        }
    }
    piece->cellTemplate_ = &cell;
    return piece->OnInit(type, color, float(std::max(cols, kTouchCells) * w),
                         float(std::max(rows, kTouchCells) * h));
}

pf::Node* CubeBinder::CreateBlock(const pf::Prefab& cell, pf::Node* piece, pf::Vec2 position) {
    CellPool* pool = ResVantor::Ins ? ResVantor::Ins->Cells() : nullptr;
    // The pool serves only cells of its own template; a cell of another prefab is built afresh.
    pf::Node* node = pool && &pool->Template() == &cell ? pool->Take(*piece)
                                                        : piece->AddChild(cell.Build(), false);
    // Set for new and reused cells alike, since a pooled one arrives with the size, scale and
    // position its last piece left.
    node->MakeRect().SetSize({float(Config::CUBE_WIDTH), float(Config::CUBE_HEIGHT)});
    node->SetLocalScale(pf::Vec3::One());
    node->SetLocalPosition({position.x, position.y, 0});
    return node;
}

CubeBinder* CubeBinder::OnInit(CubeType type, const std::string& color, float width, float height) {
    type_ = type;
    SetColor(color);
    GetNode()->MakeRect().SetSize({width, height});
    // SetGame has not run yet, so originalPos_ still has its default value here.
    toMini();
    SetLeftTop();
    return this;
}

void CubeBinder::SetColor(const std::string& color) {
    color_ = color;
    pf::SpriteRef gem = ResVantor::Ins->GetGem(color);
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        if (auto* image = GetNode()->GetChild(i)->GetComponent<pf::Image>()) image->SetSprite(gem);
    }
}

void CubeBinder::toMini() {
    float s = Config::NONE_CUBE_SCALE;
    GetNode()->SetLocalScale({s, s, s});
    GetNode()->SetLocalPosition({originalPos_.x, originalPos_.y, 0});
}

void CubeBinder::childrenScale(float scale) {
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        GetNode()->GetChild(i)->SetLocalScale({scale, scale, scale});
    }
}

// Takes the smallest x and the largest y separately, so the result is the corner of the bounding
// box even where the shape has no cell there: cells at (36, 36) and (-36, -36) give (-36, 36). The
// canvas scale then turns it into world units, so at 0.5 it becomes (-18, 18). The piece's own
// scale is left out.
void CubeBinder::SetLeftTop() {
    pf::Node* node = GetNode();
    if (node->ChildCount() == 0) return;
    leftTop_ = node->GetChild(0)->LocalPosition();
    for (int i = 1; i < node->ChildCount(); ++i) {
        pf::Vec3 p = node->GetChild(i)->LocalPosition();
        leftTop_.x = std::min(leftTop_.x, p.x);
        leftTop_.y = std::max(leftTop_.y, p.y);
    }
    pf::Vec3 s = ResVantor::Ins->CanvasScale();
    leftTop_.x *= s.x;
    leftTop_.y *= s.y;
}

void CubeBinder::SetGame(VantorAct* game, bool canInsert) {
    game_ = game;
    pf::Vec3 p = GetNode()->LocalPosition();
    // Read from the current position, so the piece must already sit in its tray slot; toMini later
    // returns it here.
    originalPos_ = {p.x, p.y};
    OnCanInsertCheck(canInsert);
    EventTriggerListener* listener = EventTriggerListener::Get(GetNode());
    listener->onDown = [this](pf::PointerEventData& e) { OnBinderTouchStart(e); };
    listener->onUp = [this](pf::PointerEventData& e) { OnBinderTouchEnd(e); };
    listener->onDrag = [this](pf::PointerEventData& e) { OnBinderTouchMove(e); };
}

void CubeBinder::OnBinderTouchStart(const pf::PointerEventData& event) {
    // canInsert_ is tested on each event and not at hook-up, so OnCanInsertCheck takes effect
    // without touching the listener.
    if (canInsert_ && game_) game_->OnBinderTouchStart(event, this);
}

void CubeBinder::OnBinderTouchMove(const pf::PointerEventData& event) {
    if (canInsert_ && game_) game_->OnBinderTouchMove(event, this);
}

void CubeBinder::OnBinderTouchEnd(const pf::PointerEventData& event) {
    if (canInsert_ && game_) game_->OnBinderTouchEnd(event, this);
}

void CubeBinder::OnCanInsertCheck(bool can) {
    canInsert_ = can;
    for (int i = 0; i < GetNode()->ChildCount(); ++i) {
        auto* cell = GetNode()->GetChild(i)->GetComponent<CubeBlock>();
        if (cell && cell->cover) cell->cover->GetNode()->SetActive(!can);
    }
}

bool CubeBinder::ContainsBlock(const CubeBlock& block) const {
    return ContainsBlockAt(GetNode()->WorldPosition(), block);
}

bool CubeBinder::ContainsBlockAt(pf::Vec3 p, const CubeBlock& block) const {
    const GamePlayer* board = game_ ? game_->info() : nullptr;
    if (board == nullptr) return false;
    pf::Vec3 s = ResVantor::Ins->CanvasScale();
    pf::Vec3 c = block.GetNode()->WorldPosition();
    // Dividing by the canvas scale turns the world distance back into layout units before it meets
    // checkSize: at scale 0.5 a gap of 10 counts as 20. Both limits are inclusive.
    return std::abs(p.x + leftTop_.x - c.x) / s.x <= board->checkSize().x &&
           std::abs(p.y + leftTop_.y - c.y) / s.y <= board->checkSize().y;
}

void CubeBinder::RemoveSelf() {
    // The placed piece's cells serve the next pieces instead of being destroyed with it.
    CellPool* pool = ResVantor::Ins ? ResVantor::Ins->Cells() : nullptr;
    // The cells must move out before Destroy, which would take them along with the piece. A node
    // already waiting for destruction is not emptied again.
    if (pool && &pool->Template() == cellTemplate_ && !GetNode()->IsDestroyPending()) {
        pool->Keep(*GetNode());
    }
    GameApp::Destroy(GetNode());
}

}  // namespace gg
