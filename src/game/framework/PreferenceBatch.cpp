/*
 * Opens a store batch on construction and closes it on destruction, so scope decides what is
 * grouped.
 */
#include "game/framework/PreferenceBatch.h"

#include "game/framework/Preference.h"
#include "platform/store/KeyValueStore.h"

namespace gg {

PreferenceBatch::PreferenceBatch() {
    Preference::Store().BeginBatch();
}

PreferenceBatch::~PreferenceBatch() {
    Preference::Store().EndBatch();
}

}  // namespace gg
