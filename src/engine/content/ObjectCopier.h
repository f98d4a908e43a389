#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;
class Object;
class Scene;
class SceneBuilder;
class SceneObject;
class Transform;

// Copies object trees through their serialised fields: a tree is written as a scene node (its
// own objects by local id, everything outside it by index) and built again.
class ObjectCopier {
public:
    // Writes one object tree as a scene node (used by Clone and the inspector).
    static Json Serialize(const SceneObject& root, std::vector<Object*>& external);
    // A copy of the tree in a scene (under a parent there), activated like a loaded object. A
    // copy of a scene object made without a parent keeps its world pose.
    static SceneObject* Clone(SceneBuilder& builder, const SceneObject& original, Scene& scene, Transform* parent,
                              const Vec3* position, const Quat* rotation);
};

}  // namespace engine
