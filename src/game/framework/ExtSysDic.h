// Map conveniences: insert-or-replace, and a read that gives the value
// type's default for a missing key.
#pragma once

#include <map>
#include <unordered_map>

namespace gg {

class ExtSysDic {
  public:
    template <typename Map, typename K, typename V>
    static void Put(Map& dict, const K& k, V&& v) {
        dict.insert_or_assign(k, std::forward<V>(v));
    }
    template <typename Map, typename K>
    static typename Map::mapped_type Get(const Map& dict, const K& k) {
        auto it = dict.find(k);
        return it == dict.end() ? typename Map::mapped_type{} : it->second;
    }
};

}  // namespace gg
