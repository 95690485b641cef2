/*
 * Maps names to shared sprites. Find tries the registered ones, then the loader, and finally logs
 * the name once and returns null.
 */
#include "platform/ui/SpriteRegistry.h"

#include "platform/core/Log.h"

namespace pf {

SpriteRef SpriteRegistry::Add(Sprite sprite) {
    // Copied first, because the sprite is moved from on the next line.
    std::string name = sprite.name;
    auto shared = std::make_shared<const Sprite>(std::move(sprite));
    sprites_[name] = shared;
    // Lets the name be reported again if it later goes missing.
    reported_.erase(name);
    return shared;
}

SpriteRef SpriteRegistry::TryFind(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

SpriteRef SpriteRegistry::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (SpriteRef found = TryFind(name)) return found;
    if (loader_) {
        if (SpriteRef loaded = loader_(name)) {
            // Only successes are kept; after a null the loader is asked again on the next Find.
            sprites_[std::string(name)] = loaded;
            return loaded;
        }
    }
    if (reported_.find(name) == reported_.end()) {
        reported_.emplace(name);
        Log::Error("SpriteRegistry: no sprite '" + std::string(name) + "'; add assets/sprites/" +
                   std::string(name) + ".png and its manifest entry");
    }
    return nullptr;
}

void SpriteRegistry::Clear() {
    sprites_.clear();
    reported_.clear();
}

}  // namespace pf
