#include "Scripts/Gameplay/Player/PlayerMovementBase.h"

#include "Scripts/Data/GameData.h"
#include "Scripts/Events/Events.h"
#include "Scripts/GameManager.h"
#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/scene/SceneObject.h"

void PlayerMovementBase::UpdateRotateSpeed() {
    // Without a game (a test scene, a demo) the setting's default applies.
    const float cameraSpeed = GameManager::HasInstance() ? GameManager::Instance()->data.setting.cameraSpeed
                                                         : GameData::SettingData{}.cameraSpeed;
    _rotateSpeed = rotateSpeed * cameraSpeed;
}

void PlayerMovementBase::SetAllMovementCapability(bool canMove) {
    SetMoveCapability(canMove);
    SetRotateCapability(canMove);
    SetJumpCapability(canMove);
}

void PlayerMovementBase::SetJumpCapability(bool canJump) {
    _canJump = canJump;
    if (toggleJumpEvent) toggleJumpEvent->RaiseEvent(canJump);
}

void PlayerMovementBase::OnUpdate() {
    if (_canMove) UpdatePosition();
    if (_canRotate) UpdateRotation();
    UpdateMoveAnim();
}

engine::Transform* PlayerMovementBase::Camera() const { return cameraTrans ? &cameraTrans->GetTransform() : nullptr; }

void PlayerMovementBase::Describe(engine::Fields<PlayerMovementBase>& f) {
    // Speeds far beyond any the game plays with are refused at load: multiplied by the frame's
    // input they would throw the player out of the world or past what a float holds.
    f("animator", &PlayerMovementBase::animator)("cameraTrans", &PlayerMovementBase::cameraTrans);
    f("moveSpeed", &PlayerMovementBase::moveSpeed, {0.0f, kMaxMoveSpeed});
    f("rotateSpeed", &PlayerMovementBase::rotateSpeed, {0.0f, kMaxRotateSpeed});
    f("jumpForce", &PlayerMovementBase::jumpForce, {0.0f, kMaxJumpForce});
    // Past straight up or down the view would turn over.
    f("minRotateAngle", &PlayerMovementBase::minRotateAngle, {-90.0f, 90.0f});
    f("maxRotateAngle", &PlayerMovementBase::maxRotateAngle, {-90.0f, 90.0f});
    f("jumpInput", &PlayerMovementBase::jumpInput)("moveInput", &PlayerMovementBase::moveInput)(
        "lookInput", &PlayerMovementBase::lookInput)("mouseLookInput", &PlayerMovementBase::mouseLookInput)(
        "toggleJumpEvent", &PlayerMovementBase::toggleJumpEvent);
    f.Method("SetAllMovementCapability", &PlayerMovementBase::SetAllMovementCapability);
}
