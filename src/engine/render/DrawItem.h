#pragma once
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Math.h"
#include "engine/math/Bounds.h"

namespace engine {

class Material;
class Mesh;
class Renderer;
class Texture;

// One lit mesh to draw: what a renderer hands to the draw list and all a back-end reads to draw
// it. The render system fills the world matrix, material, colours, light mask and sort keys,
// then asks the renderer's kind (Renderer::FillDrawItem) for the mesh and anything of its own.
// The pointers stay valid until the end of the frame (objects are destroyed after drawing).
struct DrawItem {
    const Renderer* renderer = nullptr;
    std::shared_ptr<const Mesh> mesh;
    // The first material as drawn (the renderer's own copy or the shared one); may be null.
    const Material* material = nullptr;
    Mat4 world{1};
    // Base colour (alpha below 1 makes it see-through) and emitted light.
    Vec4 color{1};
    Vec3 emission{0};
    // Picture sampled over the surface (times `color`), null for a plain colour, with the
    // material's offset (xy) and scale (zw) of its coordinates.
    const Texture* texture = nullptr;
    Vec4 textureST{0, 0, 1, 1};
    // Skinning palette, one matrix per joint from the mesh's bind pose to the renderer's own
    // space; empty for a rigid mesh. It must outlive the frame's drawing (the renderer owns it).
    std::span<const Mat4> joints;
    // The box round it in the world.
    Bounds bounds;
    int layer = 0;
    // Bit i: the list's light i reaches this item (its layer, and its box for a point or spot light).
    uint32_t lightMask = 0;
    // Sorting of see-through items: sorting layer, order within it, then distance from the eye
    // (along the view for an orthographic camera); solid items go nearest first by distance alone.
    int sortingLayer = 0;
    int sortingOrder = 0;
    float distance = 0;
};

}  // namespace engine
