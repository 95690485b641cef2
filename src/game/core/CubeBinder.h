// One draggable tray piece: a node whose children are its cells, laid out on
// a 72-unit grid centred on the piece's origin after the shape matrix (row
// order, top to bottom, left to right). The piece's own rectangle is 360 by
// 360 for every shape and takes the touches, which go to the activity only
// while the piece can be placed somewhere.
#pragma once

#include <string>

#include "game/core/CubeType.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace pf {
class Prefab;
class PointerEventData;
}  // namespace pf

namespace gg {

class CubeBlock;
class VantorAct;

class CubeBinder : public pf::Component {
  public:
    // Clones the piece template of ResVantor::Ins at the top level of its
    // scene, with one clone of `cell` per cell of the shape.
    static CubeBinder* CreateBinder(const pf::Prefab& cell, CubeType type,
                                    const std::string& color);

    pf::Vec2 originalPos() const { return originalPos_; }
    CubeType type() const { return type_; }
    const std::string& color() const { return color_; }
    // Offset from the piece's origin to the centre of its anchor element, in
    // world units for the piece at scale 1.
    pf::Vec3 LeftTop() const { return leftTop_; }
    bool CanInsert() const { return canInsert_; }

    void SetColor(const std::string& color);
    // The resting state in the tray, at once.
    void toMini();
    void childrenScale(float scale);
    // Remembers the resting position, applies `canInsert` and starts
    // forwarding touches to `game`.
    void SetGame(VantorAct* game, bool canInsert);
    void OnCanInsertCheck(bool can);
    // The snap test of the anchor point against the cell's window.
    bool ContainsBlock(const CubeBlock& block) const;
    // The same with the piece's world position already known: a scan over
    // many cells works it out once.
    bool ContainsBlockAt(pf::Vec3 position, const CubeBlock& block) const;
    // Leaves the tray at once (the tray counts one fewer now), destroyed at
    // the end of the frame.
    void RemoveSelf();

  protected:
    static pf::Node* CreateBlock(const pf::Prefab& cell, pf::Node* piece, pf::Vec2 position);

  private:
    CubeBinder* OnInit(CubeType type, const std::string& color, float width, float height);
    void SetLeftTop();
    void OnBinderTouchStart(const pf::PointerEventData& event);
    void OnBinderTouchMove(const pf::PointerEventData& event);
    void OnBinderTouchEnd(const pf::PointerEventData& event);

    pf::Vec2 originalPos_;
    CubeType type_ = CubeType::TYPE_01;
    std::string color_;
    VantorAct* game_ = nullptr;
    bool canInsert_ = true;
    pf::Vec3 leftTop_;
    // What the cells were cloned from: RemoveSelf keeps those of the cell pool's template.
    const pf::Prefab* cellTemplate_ = nullptr;
};

}  // namespace gg
