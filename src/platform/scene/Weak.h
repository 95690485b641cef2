// A non-owning handle to a node or component that reads as none once the
// object has been destroyed. Copying a handle never allocates.
#pragma once

#include <memory>

#include "platform/scene/Object.h"

namespace pf {

template <typename T>
class Weak {
  public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : slot_(object ? object->LifeSlot() : nullptr) {}

    T* Get() const { return slot_ && *slot_ ? static_cast<T*>(*slot_) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { slot_.reset(); }
    // True when this handle was set to an object, live or not.
    bool WasSet() const { return slot_ != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }

  private:
    std::shared_ptr<Object*> slot_;
};

}  // namespace pf
