#pragma once
#include <functional>
#include <vector>

#include "Scripts/Gameplay/Player/PlayerMovementBase.h"
#include "Scripts/Gameplay/Player/VCamLocation.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CharacterMover;
}
class KickTrigger;

// The mother walking on her character mover: stick walking relative to her facing, looking with
// the "Rotate" touchpad, jumping, and the scripted moves interactions ask for: going to a pose,
// turning to look at a point, and moving the first-person camera to a named location.
class PlayerMovement : public PlayerMovementBase {
public:
    engine::Ref<engine::CharacterMover> controller;
    // Its forward is the body's facing for look-at turns.
    engine::Ref<engine::SceneObject> ForwardPoint;
    // The player's centre, where tutorial lines start.
    engine::Ref<engine::SceneObject> CenterPoint;
    engine::Ref<KickTrigger> kickTrigger;
    SerializedDictionary<VCamLocation, engine::Ref<engine::SceneObject>> camLocationMap;
    // The space camera locations are converted into (the camera holder's parent).
    engine::Ref<engine::SceneObject> vCamsContainer;
    // Local offsets around the player tried, in order, for a free spot on the navigation mesh.
    std::vector<engine::Vec3> fourDirections;

    // The walking body's world position.
    engine::Vec3 Position() const;
    engine::Transform* CameraTrans() const { return Camera(); }
    VCamLocation CurrentCamLocation() const { return _currentCamLocation; }
    // The look angles in degrees that look input continues from.
    float Pitch() const { return _pitch; }
    float Yaw() const { return _yaw; }
    // The vertical speed walking keeps (gravity and jumps).
    float VerticalSpeed() const { return _playerVelocity.y; }

    // Jumps when standing on the ground and allowed to.
    void Jump();
    // Moves the camera holder to a named location; nothing when it is there already or the map
    // does not have it.
    void ChangeCamLocation(VCamLocation newLocation, float changeTime, bool changeRotation);
    // Moves the camera holder to any transform and records `vCamLocation` as the current location.
    void ChangeCamLocation(engine::Transform* camLocation, float changeTime, bool changeRotation,
                           VCamLocation vCamLocation);
    // Moves the body to the point's position and the view to its rotation with the controls off;
    // they come back on just before `onComplete`.
    void GetToLocation(engine::Transform* point, std::function<void()> onComplete, float moveTime);
    void GetToLocation(const engine::Vec3& position, const engine::Quat& rotation, std::function<void()> onComplete,
                       float moveTime);
    // Turns body and view to a point in 0.3 s after `delay`, with looking off meanwhile.
    void LookAt(const engine::Vec3& targetPosition, std::function<void()> onComplete = {}, float delay = 0);
    // Turns the body to face along a direction's heading (the camera's pitch is kept).
    void RotateLookDirection(const engine::Vec3& lookDirection, float moveTime);
    // Whether walking brings the camera back to its default location.
    void ToggleResetCamWhenMove(bool shouldReset) { _resetCamWhenMove = shouldReset; }
    bool ResetCamWhenMove() const { return _resetCamWhenMove; }
    engine::Vec3 GetVelocity() const;
    // A navigation-mesh point next to the player (the player's own position when none is found).
    engine::Vec3 GetNavmeshPositionAround() const;

    void SetMoveCapability(bool canMove) override;
    void SetRotateCapability(bool canRotate) override;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<PlayerMovement>& f);

protected:
    void UpdatePosition() override;
    void UpdateRotation() override;
    void UpdateMoveAnim() override;

private:
    void ReadLookAngles();
    void HearJump();
    void HearLookAtRequest(engine::Vec3 target);

    VCamLocation _currentCamLocation = VCamLocation::Default;
    engine::Tween _changeCamLocationTween;
    engine::Tween _changeCamRotationTween;
    engine::Vec3 _playerVelocity{0, 0, 0};
    float _pitch = 0;
    float _yaw = 0;
    bool _resetCamWhenMove = true;
};
