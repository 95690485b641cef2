/*
 * Numbers each object and nulls its shared liveness slot on destruction.
 */
#include "platform/scene/Object.h"

namespace pf {
namespace {
long nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), life_(std::make_shared<Object*>(this)) {}

Object::~Object() {
    *life_ = nullptr;
}

}  // namespace pf
