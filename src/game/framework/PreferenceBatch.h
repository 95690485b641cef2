// Groups the preference writes made while it lives into one durable write:
// what the player earns is saved together with what it cost, so a kill in
// between can never keep one without the other. Batches nest; the outermost
// one commits when it ends.
#pragma once

namespace gg {

class PreferenceBatch {
  public:
    PreferenceBatch();
    ~PreferenceBatch();
    PreferenceBatch(const PreferenceBatch&) = delete;
    PreferenceBatch& operator=(const PreferenceBatch&) = delete;
};

}  // namespace gg
