#pragma once
#include <vector>

#include "engine/core/Object.h"

#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

// A set of renderers that change their look together (a row of lamps, the windows of a room).
class Renderers : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;

    // Every renderer of the set gets the material (null: none); missing renderers are skipped.
    void SetMaterial(engine::Material* material);

    static void Describe(engine::Fields<Renderers>& f);
};
