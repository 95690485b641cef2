// List conveniences.
#pragma once

namespace gg {

class ExtSysList {
  public:
    // The list must not be empty.
    template <typename List>
    static auto& Last(List& list) {
        return list.back();
    }
};

}  // namespace gg
