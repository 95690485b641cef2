#include "platform/store/KeyValueStore.h"

namespace pf {

// Out of line so the vtable has one home.
KeyValueStore::~KeyValueStore() = default;

}  // namespace pf
