#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Relay.h"

namespace engine {
class Animator;
class InputAction;
class Transform;
}  // namespace engine
class BoolEvent;

// What every way of moving the player shares (walking, swimming): each frame it moves, turns and
// animates as far as its capabilities allow, and others switch those capabilities off and on.
class PlayerMovementBase : public QLMonoBehaviour {
public:
    // The largest values content may give the speeds below (metres a second at a full stick,
    // degrees a unit of look input before the camera-speed setting, the jump's squared speed).
    static constexpr float kMaxMoveSpeed = 100;
    static constexpr float kMaxRotateSpeed = 100;
    static constexpr float kMaxJumpForce = 10000;

    engine::Ref<engine::Animator> animator;
    // The first-person camera holder; its local x rotation is the pitch.
    engine::Ref<engine::SceneObject> cameraTrans;
    float moveSpeed = 1;
    // Look speed before the player's camera-speed setting.
    float rotateSpeed = 1;
    // Jump strength: its square root is added to the vertical speed.
    float jumpForce = 1;
    // Pitch limits in degrees.
    float minRotateAngle = -60;
    float maxRotateAngle = 60;
    engine::InputAction* jumpInput = nullptr;
    // The walking stick, a 2-vector.
    engine::InputAction* moveInput = nullptr;
    // Look from the mouse, a game controller's right stick or a script, read with the "Rotate" touchpad.
    engine::InputAction* lookInput = nullptr;
    // Look from the captured mouse: pixels this frame, turned at once and without a dead zone.
    engine::InputAction* mouseLookInput = nullptr;
    // Raised with the new jump capability.
    BoolEvent* toggleJumpEvent = nullptr;

    // Raised on every frame the stick is pushed.
    engine::Relay<> onMove;

    bool CanRotate() const { return _canRotate; }
    bool CanMove() const { return _canMove; }
    bool CanJump() const { return _canJump; }
    // Re-reads the look speed from the player's camera-speed setting.
    void UpdateRotateSpeed();
    // Switches walking, looking and jumping together.
    void SetAllMovementCapability(bool canMove);

    virtual void SetMoveCapability(bool canMove) { _canMove = canMove; }
    virtual void SetRotateCapability(bool canRotate) { _canRotate = canRotate; }
    virtual void SetJumpCapability(bool canJump);

    void OnUpdate() override;
    static void Describe(engine::Fields<PlayerMovementBase>& f);

    // An angle above 180 degrees read as its negative turn (200 reads as -160).
    static float SignedPitch(float degrees);

protected:
    virtual void UpdatePosition() = 0;
    virtual void UpdateRotation() = 0;
    virtual void UpdateMoveAnim() = 0;
    engine::Transform* Camera() const;
    // The move stick this frame, no longer than a full push; a value that is not a finite number
    // is no push at all.
    engine::Vec2 ReadMoveStick() const;
    // The look axes this frame: the "Rotate" touchpad's plus the look action's.
    engine::Vec2 ReadLook() const;
    // Turns the body (yaw) and the camera holder (pitch) by this frame's look input, from and into
    // `pitch` and `yaw`. False when there was no turn.
    bool TurnByLook(float& pitch, float& yaw);

    bool _canMove = true;
    bool _canRotate = true;
    bool _canJump = true;
    float _rotateSpeed = 0;
};
