#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/core/Math.h"
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"

// The item preview stage: copies any object under its root on the preview layer, centres it on
// the root by its visible bounds and frames it by its size and the preview camera's field of
// view; while previewing, dragging the "PreviewRotate" touchpad orbits the camera about the
// root (the pitch held within its limits).
class PreviewController : public QLSingleton<PreviewController> {
public:
    static constexpr const char* kTouchPadName = "PreviewRotate";
    // Touch input at or below this squared length does not turn the camera.
    static constexpr float kTurnThreshold = 0.05f;
    static constexpr float kTurnBlend = 20;

    engine::Ref<engine::Camera> previewCam;
    engine::Ref<engine::SceneObject> cameraPivot;
    engine::Ref<engine::SceneObject> previewRoot;
    float rotateSpeed = 10;
    float minPitchAngle = -30;
    float maxPitchAngle = 60;
    float minCameraDistance = 0.5f;
    float maxCameraDistance = 20;
    float defaultDistance = 5;
    float boundsPaddingMultiplier = 1.2f;

    // Shows a copy of `target` turned by `initialEulerAngle` (degrees), centred and framed.
    void Preview(engine::SceneObject* target, const engine::Vec3& initialEulerAngle);
    // Camera off, the root emptied (at the end of the frame).
    void StopPreview();
    // Turns by one frame's touch input (vertical, horizontal) unless it is too small to count;
    // true when it turned.
    bool HandleRotateInput(const engine::Vec2& rotateDir);
    void UpdateCameraRotation(const engine::Vec2& rotateDir);
    void CenterObjectInPreview(engine::SceneObject* obj);
    void AdjustCameraDistance(engine::SceneObject* obj);
    void SetCameraDistance(float distance);
    float CalculateDistanceFromBounds(const engine::Bounds& bounds) const;

    bool IsPreviewing() const { return _isPreviewing; }
    float Yaw() const { return _yaw; }
    float Pitch() const { return _pitch; }

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<PreviewController>& f);

private:
    // The visible box of the object; false when it has no extent.
    static bool VisibleBounds(const engine::SceneObject& obj, engine::Bounds& out);

    float _yaw = 0;
    float _pitch = 0;
    float _rotateSpeed = 0;
    bool _isPreviewing = false;
};
