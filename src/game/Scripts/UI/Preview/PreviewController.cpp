/*
 * Stages a copy of an object and lets touch input turn the camera about it. Preview builds the
 * scene and then sets _isPreviewing, without which OnUpdate does nothing. Input moves only the
 * target angles _yaw and _pitch; OnUpdate blends the pivot towards them each frame, so a turn runs
 * on to its end after the touch has stopped. Only StopPreview empties the root.
 */
#include "Scripts/UI/Preview/PreviewController.h"

#include <algorithm>
#include <cmath>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/GameManager.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "engine/ui/UiTouchPad.h"

bool PreviewController::VisibleBounds(const engine::SceneObject& obj, engine::Bounds& out) {
    if (!engine::Renderer::CombinedBounds(obj, out)) return false;
    const engine::Vec3 size = out.Size();
    // One side above 0 is enough, so a flat 1 x 1 x 0 quad counts as visible and a single point
    // does not.
    return size.x > 0 || size.y > 0 || size.z > 0;
}

void PreviewController::OnStart() { StopPreview(); }

void PreviewController::Preview(engine::SceneObject* target, const engine::Vec3& initialEulerAngle) {
    if (!target || !previewRoot) return;
    engine::SceneObject* copy = engine::Instantiate(target, &previewRoot->GetTransform());
    if (!copy) return;
    // The turn comes before centring and framing, since both measure the bounds, which change with
    // the rotation.
    copy->GetTransform().SetLocalEulerAngles(initialEulerAngle);
    Utils::SetLayerRecursively(copy, Layer::Preview());
    CenterObjectInPreview(copy);
    if (cameraPivot) {
        // The pivot is reset at once together with the target angles, so a new object does not
        // open with a swing from the last view.
        cameraPivot->GetTransform().SetLocalPosition(engine::Vec3(0));
        cameraPivot->GetTransform().SetLocalRotation(engine::IdentityQuat());
    }
    _yaw = 0;
    _pitch = 0;
    GameManager* gm = Gm();
    // The saved camera speed is read once here: a change to it takes effect at the next Preview.
    _rotateSpeed = rotateSpeed * (gm ? gm->data.setting.cameraSpeed : 1.0f);
    AdjustCameraDistance(copy);
    if (previewCam) previewCam->SetEnabled(true);
    _isPreviewing = true;
}

void PreviewController::StopPreview() {
    if (previewCam) previewCam->SetEnabled(false);
    if (previewRoot) Utils::DestroyChildren(previewRoot.Get());
    _isPreviewing = false;
}

void PreviewController::CenterObjectInPreview(engine::SceneObject* obj) {
    if (!obj || !previewRoot) return;
    engine::Bounds b;
    if (!VisibleBounds(*obj, b)) return;
    engine::Transform& t = obj->GetTransform();
    // Shifts by the box's centre, not the object's origin: with the root at y 0 and the box
    // centred at y 2, the object moves down by 2.
    t.SetPosition(t.Position() + (previewRoot->GetTransform().Position() - b.center));
}

void PreviewController::AdjustCameraDistance(engine::SceneObject* obj) {
    if (!obj) return;
    engine::Bounds b;
    const float distance = VisibleBounds(*obj, b)
                               ? std::clamp(CalculateDistanceFromBounds(b), minCameraDistance, maxCameraDistance)
                               : defaultDistance;
    SetCameraDistance(distance);
}

void PreviewController::SetCameraDistance(float distance) {
    if (previewCam) previewCam->GetTransform().SetLocalPosition({0, 0, distance});
}

float PreviewController::CalculateDistanceFromBounds(const engine::Bounds& bounds) const {
    const engine::Vec3 size = bounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    const float fov = previewCam ? previewCam->fieldOfView : 60.0f;
    // The distance at which the padded largest side just fills the view angle: a side of 2 with
    // padding 1.2 and 60 degrees gives 2.4 / (2 * 0.577), about 2.08.
    return largest * boundsPaddingMultiplier / (2.0f * std::tan(glm::radians(fov) / 2.0f));
}

bool PreviewController::HandleRotateInput(const engine::Vec2& rotateDir) {
    // Compares squared lengths: (0.2, 0) gives 0.04 and is ignored, (0.3, 0) gives 0.09 and turns.
    if (rotateDir.x * rotateDir.x + rotateDir.y * rotateDir.y <= kTurnThreshold) return false;
    UpdateCameraRotation(rotateDir);
    return true;
}

void PreviewController::UpdateCameraRotation(const engine::Vec2& rotateDir) {
    // The vertical part of the input (x) drives the pitch and the horizontal part (y) the yaw. Yaw
    // is unbounded; a pitch of 55 that would go to 65 is held at a maximum of 60.
    _yaw += rotateDir.y * _rotateSpeed;
    _pitch = std::clamp(_pitch + rotateDir.x * _rotateSpeed, minPitchAngle, maxPitchAngle);
}

void PreviewController::OnUpdate() {
    if (!_isPreviewing) return;
    if (engine::UiTouchPad* pad = engine::UiTouchPad::Find(kTouchPadName)) {
        HandleRotateInput({pad->Vertical(), pad->Horizontal()});
    }
    if (!cameraPivot) return;
    engine::Transform& pivot = cameraPivot->GetTransform();
    // At 60 frames a second this is about 0.33, a third of the remaining turn per frame; the clamp
    // keeps a frame longer than 0.05 s from overshooting.
    const float t = std::clamp(engine::Time::DeltaTime() * kTurnBlend, 0.0f, 1.0f);
    pivot.SetLocalRotation(glm::slerp(pivot.LocalRotation(), engine::EulerToQuat({_pitch, _yaw, 0}), t));
}

void PreviewController::Describe(engine::Fields<PreviewController>& f) {
    using P = PreviewController;
    f("previewCam", &P::previewCam)("cameraPivot", &P::cameraPivot)("previewRoot", &P::previewRoot);
    f("rotateSpeed", &P::rotateSpeed)("minPitchAngle", &P::minPitchAngle)("maxPitchAngle", &P::maxPitchAngle);
    f("minCameraDistance", &P::minCameraDistance)("maxCameraDistance", &P::maxCameraDistance);
    f("defaultDistance", &P::defaultDistance)("boundsPaddingMultiplier", &P::boundsPaddingMultiplier);
}

ENGINE_REGISTER(PreviewController);
