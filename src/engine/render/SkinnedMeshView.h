#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A mesh deformed by a skeleton and blend shapes. Headless there is no skinning: it keeps its
// bounds, visibility and blend-shape weights.
class SkinnedMeshView : public Renderer {
public:
    PrimitiveType primitive = PrimitiveType::None;
    // Bounds in its own space; empty means the primitive's.
    Bounds localBounds;
    std::vector<std::string> blendShapes;

    int BlendShapeCount() const { return static_cast<int>(blendShapes.size()); }
    // The shape's index, or -1.
    int BlendShapeIndex(std::string_view shapeName) const;
    // Weights run 0..100; an index out of range is ignored (and reads 0).
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

    Bounds LocalBounds() const override;
    bool FillDrawItem(DrawItem& item) const override;
    static void Describe(Fields<SkinnedMeshView>& f);

private:
    std::vector<float> weights_;
};

}  // namespace engine
