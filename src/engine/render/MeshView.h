#pragma once
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter with its materials.
class MeshView : public Renderer {
public:
    Bounds LocalBounds() const override;
    bool FillDrawItem(DrawItem& item) const override;
    static void Describe(Fields<MeshView>& f);
};

}  // namespace engine
