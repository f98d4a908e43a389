#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Light.h"
#include "engine/render/UnlitGeometry.h"

namespace engine {

class Camera;
class RenderTarget;

// Everything one camera draws in a frame, built by the render system and handed to the back-end,
// which only uploads and draws it: the view, the chosen lights, the culled lit meshes (opaque,
// see-through back to front, shadow casters), the unlit geometry and the outlines. Kept by the
// null back-end so tests can see what would be drawn.
//
// A back-end draws, in order: the casters into the shadow map (when shadowLight >= 0), the
// opaque items, the transparent items as listed, the unlit geometry, and the outlines on top.
class DrawList {
public:
    // The most lights one frame is lit by; see RenderSystem for which are kept.
    static constexpr int kMaxLights = 8;

    // A light as the shaders take it.
    struct LightItem {
        const Light* source = nullptr;
        LightType type = LightType::Directional;
        // Where it is (point and spot) and the way it shines (directional and spot), in the world.
        Vec3 position{0};
        Vec3 direction{0, 0, 1};
        // Colour times intensity.
        Vec3 color{1};
        float range = 10;
        // Cosine of half the spot's cone.
        float spotCos = 0;
        uint32_t cullingMask = 0xFFFFFFFFu;
        // The box it is kept to (Light::areaCenter), when it has one.
        bool bounded = false;
        Bounds area;
    };

    // A highlight round a drawn item: the widened hull of its mesh.
    struct OutlineItem {
        std::shared_ptr<const Mesh> mesh;
        Mat4 world{1};
        Vec4 color{1};
        // In pixels.
        float width = 2;
    };

    // The camera; valid until the frame's end. Its id tells lists apart after that.
    const Camera* camera = nullptr;
    uint64_t cameraId = 0;
    // Off-screen target, or null for the screen.
    const RenderTarget* target = nullptr;
    // The part of the surface drawn into, in pixels: x, y, width, height.
    Vec4 rect{0};
    Color background;
    Mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 eye{0};
    Vec3 forward{0, 0, 1};

    // Directional lights first, then the point and spot lights that matter most.
    std::vector<LightItem> lights;
    // The index in `lights` of the directional light casting shadows, or -1.
    int shadowLight = -1;
    // World to the shadow map's clip space (valid when there are casters).
    Mat4 shadowMatrix{1};

    std::vector<DrawItem> opaque;
    // By sorting layer, sorting order, then far to near.
    std::vector<DrawItem> transparent;
    // Opaque items the shadow light reaches, in view or not (something off-screen may shade
    // what is seen); empty without a shadow light or with nothing opaque in view.
    std::vector<DrawItem> casters;
    UnlitGeometry unlit;
    std::vector<OutlineItem> outlines;

    // Empties the lists, keeping their storage.
    void Clear();
    // The kept light that came from `light`, or null.
    const LightItem* FindLight(const Light* light) const;
    // Whether the renderer has an item in the opaque or transparent list.
    bool Draws(const Renderer* renderer) const;
};

}  // namespace engine
