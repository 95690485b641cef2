#include "game/framework/MonoRotate.h"

#include <cmath>

#include "platform/Runtime.h"

namespace gg {

void MonoRotate::Update() {
    pf::Node& n = node();
    float turned = n.LocalRotationZ() + speed * GetClock().DeltaTime();
    // Kept within one turn so that hours of spinning lose no precision.
    n.SetLocalRotationZ(std::fmod(turned, 360.0f));
}

}  // namespace gg
