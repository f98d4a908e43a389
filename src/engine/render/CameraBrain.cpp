/*
 * Picks the live virtual camera and moves this object and its Camera's lens to match it, at once
 * or over a blend. UpdateBrain drives it all: Choose names the winner, a change of winner starts a
 * cut or a blend from the Current view, and Apply writes the result back. Because the view is
 * written to the object itself, the next blend can start from whatever was last applied.
 */
#include "engine/render/CameraBrain.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr float kSlack = 1e-5f;
}

float CameraBlend::Weight(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (style) {
        case BlendStyle::Cut:
            return 1;
        case BlendStyle::Linear:
            return t;
        case BlendStyle::EaseIn:
            return t * t;
        case BlendStyle::EaseOut:
            return 1 - (1 - t) * (1 - t);
        case BlendStyle::EaseInOut:
            // At t = 0.25 this gives 0.156, against 0.0625 for EaseIn and 0.4375 for EaseOut.
            return t * t * (3 - 2 * t);
    }
    return t;
}

void CameraBlend::Describe(Fields<CameraBlend>& f) { f("style", &CameraBlend::style)("time", &CameraBlend::time); }

void CameraBrain::Describe(Fields<CameraBrain>& f) {
    f("defaultBlend", &CameraBrain::defaultBlend)("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

float CameraBrain::BlendProgress() const {
    if (!blending_ || blend_.time <= 0) return 1;
    return std::clamp(elapsed_ / blend_.time, 0.0f, 1.0f);
}

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : RenderSystem::Get().virtualCameras.Items()) {
        // Highest priority wins, then the greater Activation(); on a full tie the earlier in the
        // list stays.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->Activation() > best->Activation())) {
            best = v;
        }
    }
    return best;
}

CameraBrain::View CameraBrain::Current() const {
    View v;
    v.position = GetTransform().Position();
    v.rotation = GetTransform().Rotation();
    if (const Camera* cam = GetComponent<Camera>()) {
        v.fieldOfView = cam->fieldOfView;
        v.nearClip = cam->nearClipPlane;
        v.farClip = cam->farClipPlane;
    }
    return v;
}

CameraBrain::View CameraBrain::ViewOf(const VirtualCamera& cam) {
    View v;
    v.position = cam.GetTransform().Position();
    v.rotation = cam.GetTransform().Rotation();
    v.fieldOfView = cam.fieldOfView;
    v.nearClip = cam.nearClipPlane;
    v.farClip = cam.farClipPlane;
    return v;
}

void CameraBrain::Apply(const View& view) {
    GetTransform().SetPositionAndRotation(view.position, view.rotation);
    if (Camera* cam = GetComponent<Camera>()) {
        cam->fieldOfView = view.fieldOfView;
        cam->nearClipPlane = view.nearClip;
        cam->farClipPlane = view.farClip;
    }
}

void CameraBrain::UpdateBrain(float dt) {
    VirtualCamera* live = Choose();
    VirtualCamera* previous = active_.Get();
    bool finished = false;
    if (live != previous) {
        // Must be read before active_ and blending_ are overwritten below. With neither set there
        // is no view to blend from, so the new camera is cut to.
        const bool hadOne = static_cast<bool>(active_) || blending_;
        active_ = live;
        blending_ = false;
        if (!live) return;
        if (hadOne && defaultBlend.style != BlendStyle::Cut && defaultBlend.time > 0) {
            // Blending from where the view is now also covers a switch in the middle of a blend.
            from_ = Current();
            blend_ = defaultBlend;
            // This update's dt is not counted, so the blend's first view has weight 0 and equals
            // from_.
            elapsed_ = 0;
            blending_ = true;
        } else {
            finished = true;
        }
        // The new state is already in place, so listeners see the new camera as active.
        onCameraActivated.Invoke(live, previous);
        if (active_.Get() != live) return;  // a listener switched again
    } else if (blending_) {
        elapsed_ += dt;
    }
    if (!live) return;

    // Read afresh on each update, so a blend heads for the live camera even while that moves.
    View view = ViewOf(*live);
    if (blending_) {
        if (elapsed_ + kSlack >= blend_.time) {
            blending_ = false;
            finished = true;
        } else {
            // The division is sound because a blend starts only with a time above 0. With
            // EaseInOut, 0.5 s into 2 s gives weight 0.156, taking a field of view from 60 towards
            // 40 to about 56.9.
            const float w = blend_.Weight(elapsed_ / blend_.time);
            view.position = glm::mix(from_.position, view.position, w);
            view.rotation = glm::slerp(from_.rotation, view.rotation, w);
            view.fieldOfView = glm::mix(from_.fieldOfView, view.fieldOfView, w);
            view.nearClip = glm::mix(from_.nearClip, view.nearClip, w);
            view.farClip = glm::mix(from_.farClip, view.farClip, w);
        }
    }
    Apply(view);
    // Raised after Apply, so listeners find the final view in place.
    if (finished) onBlendFinished.Invoke(live);
}

void CameraBrain::OnEnable() { RenderSystem::Get().brains.Add(this); }

void CameraBrain::OnDisable() {
    if (auto* sys = RenderSystem::Find()) sys->brains.Remove(this);
}

ENGINE_REGISTER(CameraBrain);

}  // namespace engine
