#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class RenderTarget;

// A rectangle of the screen (or target) in fractions of its size, origin bottom-left.
struct Viewport {
    float x = 0, y = 0, width = 1, height = 1;
    bool operator==(const Viewport&) const = default;
    static void Describe(Fields<Viewport>& f);
};

// A view of the world: perspective (vertical field of view) or orthographic, between two clip
// planes, seeing the layers of its culling mask, drawn in order of depth into a viewport of the
// screen or into a render target. Viewport points run 0..1 from the bottom-left with z the
// distance in front of the camera; screen points are pixels from the bottom-left.
class Camera : public Component {
public:
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    Viewport viewport;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    RenderTarget* targetTexture = nullptr;

    // The first enabled camera on an object tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera, lowest depth first.
    static std::vector<Camera*> AllCameras();

    // The part of the screen or target it draws to, in pixels: x, y, width, height.
    Vec4 PixelRect() const;
    float Aspect() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u); }
    // True when some of the box lies inside the view volume.
    bool IsVisible(const Bounds& bounds) const;

    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewportPoint) const;
    Vec3 ScreenToWorldPoint(const Vec3& screenPoint) const;
    Vec3 ScreenToViewportPoint(const Vec3& screenPoint) const;
    Vec3 ViewportToScreenPoint(const Vec3& viewportPoint) const;
    // A ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vec2& viewportPoint) const;
    Ray ScreenPointToRay(const Vec2& screenPoint) const;

    // World to eye space, looking down -Z (the GL convention).
    Mat4 ViewMatrix() const;
    // Eye space to clip space (GL depth range -1..1).
    Mat4 ProjectionMatrix() const;

    // Draws once now, into the target texture when there is one.
    void Render();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<Camera>& f);

private:
    // A world point in the camera's own axes: x right, y up, z forward.
    Vec3 ToCamera(const Vec3& world) const;
    Vec3 FromCamera(const Vec3& local) const;
    // Half the view's height and width at one unit in front (perspective) or in total (orthographic).
    Vec2 HalfExtent() const;
};

}  // namespace engine
