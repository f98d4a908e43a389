/*
 * Numbers objects and nulls their shared life record on destruction, which empties the handles.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<ObjectLife>()), id_(g_nextId++) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
