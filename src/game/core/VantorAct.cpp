#include "game/core/VantorAct.h"

#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/GamePlayer.h"
#include "game/core/ResVantor.h"
#include "game/framework/ExtTween.h"
#include "game/framework/SoundMgr.h"
#include "platform/scene/Camera.h"
#include "platform/ui/PointerEventData.h"

namespace gg {
namespace {

constexpr float kLiftedCellScale = 0.94f;
// A dragged piece runs ahead of the finger on its way up to the board.
constexpr float kDragLead = 1.05f;

}  // namespace

VantorAct::VantorAct() : info_(std::make_unique<GamePlayer>(this)) {}

VantorAct::~VantorAct() = default;

void VantorAct::Awake() {
    Ins = this;
}

void VantorAct::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

pf::Vec3 VantorAct::PointerInTray(const pf::PointerEventData& event,
                                  const CubeBinder& piece) const {
    pf::Camera* camera = pf::Camera::Main();
    pf::Vec3 world =
        camera ? camera->ScreenToWorldPoint(pf::Vec3(event.position)) : pf::Vec3(event.position);
    pf::Node* parent = piece.GetNode()->Parent();
    return parent ? parent->WorldToLocal(world) : world;
}

void VantorAct::OnBinderTouchStart(const pf::PointerEventData& event, CubeBinder* piece) {
    pf::Vec3 p = PointerInTray(event, *piece);
    piece->GetNode()->SetLocalPosition({p.x, p.y + touchDeltaY, 0});
    ExtTween::ClearActions(piece, true);
    float lifted = float(Config::SELECT_CUBE_SCALE);
    piece->GetNode()->SetLocalScale({lifted, lifted, lifted});
    piece->childrenScale(kLiftedCellScale);
    if (Res) SoundMgr::SoundPlay(Res->acHand, 1, 1);
    OnBinderTouchMove(event, piece);
}

void VantorAct::OnBinderTouchMove(const pf::PointerEventData& event, CubeBinder* piece) {
    pf::Vec3 p = PointerInTray(event, *piece);
    piece->GetNode()->SetLocalPosition({p.x, (p.y + touchDeltaY) * kDragLead, 0});
    OptGridIndex r = info_->checkIsInsetTable(*piece, false);
    piece->childrenScale(r ? 1.0f : kLiftedCellScale);
}

bool VantorAct::checkIsGameOver() {
    if (dragLayer == nullptr || dragLayer->ChildCount() == 0) return false;
    bool any = false;
    for (int i = 0; i < dragLayer->ChildCount(); ++i) {
        auto* piece = dragLayer->GetChild(i)->GetComponent<CubeBinder>();
        if (piece == nullptr) continue;
        bool can = info_->CheckInsetCubeType(piece->type());
        piece->OnCanInsertCheck(can);
        any = any || can;
    }
    if (any) return false;
    OnGameOver();
    return true;
}

}  // namespace gg
