// What a sound level belongs to, and the listener type told about level changes.
#pragma once

#include <functional>

namespace gg {

enum class SoundType { Sound = 0, Music = 1 };

using AudioCallBack = std::function<void(SoundType)>;

}  // namespace gg
