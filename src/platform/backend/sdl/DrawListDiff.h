// What changed on screen between two frames' draw lists. Items are lined up
// by the graphic that drew them, in draw order; an item drawn differently,
// one that appeared and one that went away each damage the pixels they cover
// (in both frames). Every pixel outside the damage is then covered by the
// same items, drawing the same way, in the same order, in both frames, so it
// shows the same colour: only the damage needs drawing again.
#pragma once

#include "platform/backend/BackendOnly.h"

namespace pf {

class DamageRegion;
class DrawList;

class DrawListDiff {
  public:
    // How far ahead in the older list a missing owner is looked for before
    // the newer item counts as new: the lists are in tree order, so items
    // come and go in runs, and a node moved elsewhere simply damages twice.
    static constexpr int kLookAhead = 32;

    static void Collect(const DrawList& before, const DrawList& after, DamageRegion& out);
};

}  // namespace pf
