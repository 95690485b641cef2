#include "game/framework/PreferenceBatch.h"

#include "platform/Runtime.h"
#include "platform/store/KeyValueStore.h"

namespace gg {

PreferenceBatch::PreferenceBatch() {
    pf::Runtime::Current()->Store().BeginBatch();
}

PreferenceBatch::~PreferenceBatch() {
    pf::Runtime::Current()->Store().EndBatch();
}

}  // namespace gg
