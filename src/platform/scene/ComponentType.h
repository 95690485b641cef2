// The concrete class of a component, for lookups by type without a
// dynamic_cast each time: every concrete component class gets one
// ComponentType, and every looked-up type (a class or an interface) a small
// index. A ComponentType learns "is my class a T?" once, from a dynamic_cast
// on the first of its components asked, and answers from memory afterwards;
// for an interface (a T that is no Component) it also keeps where the T lies
// within its class, the same for every object of that class.
// Main thread only, like the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

class ComponentType {
  public:
    enum class Answer : std::int8_t { Unknown, No, Yes };

    template <typename T>
    static ComponentType& Of() {
        static ComponentType type;
        return type;
    }
    template <typename T>
    static int QueryIndex() {
        static const int index = nextQuery_++;
        return index;
    }

    Answer Known(int query) const {
        return size_t(query) < answers_.size() ? answers_[size_t(query)] : Answer::Unknown;
    }
    // `offset`: from the Component to the T within an object of this class.
    void Learn(int query, bool yes, std::ptrdiff_t offset = 0);
    std::ptrdiff_t Offset(int query) const { return offsets_[size_t(query)]; }

    // The per-frame hooks the class has (its own or a base's other than
    // Component's empty ones); an Update on demand runs only when asked.
    bool updates = true;
    bool fixedUpdates = true;
    bool updatesOnDemand = false;

  private:
    std::vector<Answer> answers_;
    std::vector<std::ptrdiff_t> offsets_;
    static inline int nextQuery_ = 0;
};

}  // namespace pf
