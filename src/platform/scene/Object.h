// Base of everything that lives in the scene: nodes and components.
// Owns an identity number (used as the animation tag) and a liveness slot that
// weak handles read, so "is it still live?" never touches a dangling pointer.
#pragma once

#include <memory>

namespace pf {

class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among all objects ever created in this process; never reused.
    long GetInstanceID() const { return instanceId_; }

    // The liveness slot: holds this object until its destructor runs, then null.
    const std::shared_ptr<Object*>& LifeSlot() const { return life_; }

  protected:
    // Weak handles read none from now on, though the memory lives until the
    // end of the frame (destruction from inside a hook must not free `this`).
    void MarkDead() { *life_ = nullptr; }

  private:
    long instanceId_;
    std::shared_ptr<Object*> life_;
};

}  // namespace pf
