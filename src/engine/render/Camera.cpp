/*
 * Maps points between world, viewport and screen space, builds the view and projection matrices,
 * and tests boxes against the view volume. ToCamera and FromCamera change axes, while HalfExtent
 * gives the half size of the view for both kinds of lens, so point mapping and culling share the
 * same edges. Screen points go by way of viewport points, with PixelRect supplying the pixels. A
 * camera is in the render system's registry from OnEnable to OnDisable, and Main and AllCameras
 * search only that registry.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/Fields.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Viewport::Describe(Fields<Viewport>& f) {
    f("x", &Viewport::x)("y", &Viewport::y)("width", &Viewport::width)("height", &Viewport::height);
}

void Camera::Describe(Fields<Camera>& f) {
    f("fieldOfView", &Camera::fieldOfView)("nearClipPlane", &Camera::nearClipPlane);
    f("farClipPlane", &Camera::farClipPlane)("orthographic", &Camera::orthographic);
    f("orthographicSize", &Camera::orthographicSize)("cullingMask", &Camera::cullingMask);
    f("depth", &Camera::depth)("viewport", &Camera::viewport)("backgroundColor", &Camera::backgroundColor);
    f("targetTexture", &Camera::targetTexture);
}

Camera* Camera::Main() {
    RenderSystem* sys = RenderSystem::Find();
    if (!sys) return nullptr;
    for (Camera* c : sys->cameras.Items()) {
        if (c->Object().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    RenderSystem* sys = RenderSystem::Find();
    if (!sys) return {};
    auto all = sys->cameras.Items();
    // The list is a copy, so sorting leaves the registry's order alone; the stable sort keeps
    // cameras of equal depth in that order.
    std::stable_sort(all.begin(), all.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return all;
}

Vec4 Camera::PixelRect() const {
    const float w = targetTexture ? static_cast<float>(targetTexture->width) : static_cast<float>(Screen::Width());
    const float h = targetTexture ? static_cast<float>(targetTexture->height) : static_cast<float>(Screen::Height());
    // A viewport covering the right half of a 1920 by 1080 surface gives 960, 0, 960, 1080.
    // Callers read the width from z and the height from w.
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
    const Vec4 r = PixelRect();
    return r.w > 0 ? r.z / r.w : 1.0f;
}

Vec2 Camera::HalfExtent() const {
    // A 60 degree field of view gives tan(30 degrees) = 0.577 per unit of distance, which
    // perspective callers multiply by depth; an orthographic size of 5 gives 5 at every depth.
    const float halfH = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfH * Aspect(), halfH};
}

Vec3 Camera::ToCamera(const Vec3& world) const {
    const Transform& t = GetTransform();
    return glm::inverse(t.Rotation()) * (world - t.Position());
}

Vec3 Camera::FromCamera(const Vec3& local) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec3 local = ToCamera(world);
    const Vec2 half = HalfExtent();
    Vec2 ndc;
    if (orthographic) {
        ndc = Vec2(local.x, local.y) / half;
    } else {
        // Points behind the camera come out mirrored, with a negative depth to tell them by.
        const float z = std::fabs(local.z) < 1e-7f ? (local.z < 0 ? -1e-7f : 1e-7f) : local.z;
        ndc = Vec2(local.x, local.y) / (half * z);
    }
    // The depth returned is the true one, not the nudged z, because ViewportToWorldPoint
    // multiplies by it to undo the division.
    return {0.5f + 0.5f * ndc.x, 0.5f + 0.5f * ndc.y, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const Vec2 ndc(v.x * 2 - 1, v.y * 2 - 1);
    const Vec2 half = HalfExtent();
    const Vec2 xy = orthographic ? ndc * half : ndc * half * v.z;
    return FromCamera({xy.x, xy.y, v.z});
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    const Vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    const Vec4 r = PixelRect();
    // An empty pixel rectangle gives 0 on that axis instead of dividing by zero.
    return {r.z > 0 ? (s.x - r.x) / r.z : 0.0f, r.w > 0 ? (s.y - r.y) / r.w : 0.0f, s.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const Vec2& v) const {
    const Vec3 onNear = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(onNear, GetTransform().Forward());
    // The direction runs from the eye through the near-plane point, so a perspective camera needs
    // a nonzero near distance or the two coincide.
    return Ray(onNear, onNear - GetTransform().Position());
}

Ray Camera::ScreenPointToRay(const Vec2& s) const {
    const Vec3 v = ScreenToViewportPoint({s.x, s.y, 0});
    return ViewportPointToRay({v.x, v.y});
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const Mat4 world = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // The camera's own z points forward, so z is flipped after the move into its axes: a point 10
    // units ahead ends at z = -10.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const Vec2 half = HalfExtent();
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
}

bool Camera::IsVisible(const Bounds& b) const {
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs: i = 5 (binary 101) is the corner at +x, -y, +z.
        const Vec3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
        corners[i] = ToCamera(b.center + b.extents * sign);
    }
    const Vec2 half = HalfExtent();
    // The box is out when all eight corners are beyond the same plane of the view volume.
    const auto allOut = [&](auto outside) {
        for (const Vec3& c : corners) {
            if (!outside(c)) return false;
        }
        return true;
    };
    if (allOut([&](const Vec3& c) { return c.z < nearClipPlane; })) return false;
    if (allOut([&](const Vec3& c) { return c.z > farClipPlane; })) return false;
    // In perspective the sides widen with depth: a half width of 0.577 reaches 5.77 at z = 10.
    // Behind the eye the reach turns negative, which keeps each side test a single flat plane
    // through the eye.
    const auto reachX = [&](const Vec3& c) { return orthographic ? half.x : half.x * c.z; };
    const auto reachY = [&](const Vec3& c) { return orthographic ? half.y : half.y * c.z; };
    if (allOut([&](const Vec3& c) { return c.x > reachX(c); })) return false;
    if (allOut([&](const Vec3& c) { return c.x < -reachX(c); })) return false;
    if (allOut([&](const Vec3& c) { return c.y > reachY(c); })) return false;
    if (allOut([&](const Vec3& c) { return c.y < -reachY(c); })) return false;
    // A box that surrounds the view has all its corners outside, but beyond different planes, so
    // it still counts as visible.
    return true;
}

void Camera::Render() { RenderSystem::Get().DrawCamera(*this); }

void Camera::OnEnable() { RenderSystem::Get().cameras.Add(this); }

void Camera::OnDisable() {
    // Find is used because the render system may be absent here, and then there is no registry to
    // leave.
    if (auto* sys = RenderSystem::Find()) sys->cameras.Remove(this);
}

ENGINE_REGISTER(Camera);

}  // namespace engine
