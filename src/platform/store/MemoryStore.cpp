/*
 * Keeps each value in a sorted map as a variant, so the type travels with the value. The typed
 * getters go through Find() and the setters through Put(), which replaces the old value whatever
 * its type.
 */
#include "platform/store/MemoryStore.h"

#include <utility>

namespace pf {

template <typename T>
const T* MemoryStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    // A missing key and a value of another type both give null, so the getters fall back to the
    // default without converting.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void MemoryStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        // A std::string key is built only for a new entry; lookups use the view directly.
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<MemoryStore::Type> MemoryStore::TypeOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    // Relies on Value listing int, float, std::string in the same order as Type: index 1 is
    // Type::Float. Reordering either one breaks this.
    return static_cast<Type>(it->second.index());
}

std::vector<std::string> MemoryStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

int MemoryStore::GetInt(std::string_view key, int def) const {
    const int* value = Find<int>(key);
    return value ? *value : def;
}

float MemoryStore::GetFloat(std::string_view key, float def) const {
    const float* value = Find<float>(key);
    return value ? *value : def;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view def) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(def);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void MemoryStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() {
    values_.clear();
}

}  // namespace pf
