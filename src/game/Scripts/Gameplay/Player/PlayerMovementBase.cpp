#include "Scripts/Gameplay/Player/PlayerMovementBase.h"

#include "Scripts/Data/GameData.h"
#include "Scripts/Events/Events.h"
#include "Scripts/GameManager.h"
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/input/InputAction.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiTouchPad.h"

namespace {
// Look input at or below this squared step is noise.
constexpr float kLookDeadZoneSquared = 0.05f;
}  // namespace

float PlayerMovementBase::SignedPitch(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

engine::Vec2 PlayerMovementBase::ReadMoveStick() const {
    engine::Vec2 stick = moveInput ? moveInput->ReadValue<engine::Vec2>() : engine::Vec2(0);
    // A stick pushed past its rim (a script's value, two devices at once) moves no faster than a
    // full push.
    if (!std::isfinite(stick.x) || !std::isfinite(stick.y)) return engine::Vec2(0);
    if (const float length = glm::length(stick); length > 1) stick /= length;
    return stick;
}

engine::Vec2 PlayerMovementBase::ReadLook() const {
    engine::Vec2 axes(0);
    if (const engine::UiTouchPad* pad = engine::UiTouchPad::Find("Rotate")) axes += pad->Axes();
    if (lookInput) axes += lookInput->ReadValue<engine::Vec2>();
    return axes;
}

bool PlayerMovementBase::TurnByLook(float& pitch, float& yaw) {
    const engine::Vec2 look = ReadLook();
    float p = -look.y * _rotateSpeed;
    float w = look.x * _rotateSpeed;
    // The pad and the sticks have a dead zone; a mouse gives only what the hand moved.
    const bool padOrStick = p * p + w * w > kLookDeadZoneSquared;
    if (!padOrStick) p = w = 0;
    const engine::Vec2 mouse = mouseLookInput ? mouseLookInput->ReadValue<engine::Vec2>() : engine::Vec2(0);
    p -= mouse.y * _rotateSpeed;
    w += mouse.x * _rotateSpeed;
    // Input may be as large as a device or script makes it: a turn that is not a finite number is
    // dropped, and the yaw is kept within one turn, [0, 360), however far the view has turned.
    if (!std::isfinite(p) || !std::isfinite(w)) return false;
    if (p == 0 && w == 0) return false;

    pitch = std::clamp(SignedPitch(pitch + p), minRotateAngle, maxRotateAngle);
    yaw = std::fmod(yaw + w, 360.0f);
    if (yaw < 0) yaw += 360;
    if (yaw >= 360) yaw = 0;  // a tiny negative turn rounds up to a whole one
    // The pad and the sticks ease the view after them; the mouse turns it at once.
    const float k = padOrStick ? std::min(1.0f, engine::Time::DeltaTime() * 30) : 1.0f;
    engine::Transform& body = GetTransform();
    body.SetRotation(glm::slerp(body.Rotation(), engine::EulerToQuat({0, yaw, 0}), k));
    if (engine::Transform* cam = Camera())
        cam->SetLocalRotation(glm::slerp(cam->LocalRotation(), engine::EulerToQuat({pitch, 0, 0}), k));
    return true;
}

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
