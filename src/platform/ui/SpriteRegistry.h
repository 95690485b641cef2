// Sprites by name. The backend fills it (from assets/sprites/manifest.json,
// or lazily through a loader); scene code looks sprites up here.
//
// A missing name gives a null sprite and one error line per name, never a
// crash: an image with no sprite draws as a plain coloured rectangle.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/Sprite.h"

namespace pf {

class SpriteRegistry {
  public:
    // Asked for a name not registered yet; returns null when it has none.
    using Loader = std::function<SpriteRef(std::string_view name)>;

    // Registers (or replaces) the sprite under its name; returns the shared copy.
    SpriteRef Add(Sprite sprite);
    // The sprite, or null with one error line per missing name. An empty name
    // means "no sprite" and is not an error.
    SpriteRef Find(std::string_view name);
    // The same without loading or logging.
    SpriteRef TryFind(std::string_view name) const;
    bool Contains(std::string_view name) const { return TryFind(name) != nullptr; }

    void SetLoader(Loader loader) { loader_ = std::move(loader); }
    void Clear();
    int Count() const { return int(sprites_.size()); }

  private:
    std::map<std::string, SpriteRef, std::less<>> sprites_;
    std::set<std::string, std::less<>> reported_;
    Loader loader_;
};

}  // namespace pf
