// A template: a named builder that makes a fresh subtree each time it is
// cloned. Dialog templates declare the class name of their dialog component
// so that registries can key them without building them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace pf {

class Prefab {
  public:
    using Builder = std::function<std::unique_ptr<Node>()>;

    Prefab(std::string name, Builder builder, std::string componentClass = {})
        : name_(std::move(name)),
          componentClass_(std::move(componentClass)),
          builder_(std::move(builder)) {}

    const std::string& Name() const { return name_; }
    const std::string& ComponentClass() const { return componentClass_; }

    // A detached fresh copy; its components wake when it joins an active scene.
    std::unique_ptr<Node> Build() const;
    // Builds and appends under `parent` at local origin (as a template clone does).
    Node* Instantiate(Node& parent, bool worldPositionStays = false) const;

  private:
    std::string name_;
    std::string componentClass_;
    Builder builder_;
};

}  // namespace pf
