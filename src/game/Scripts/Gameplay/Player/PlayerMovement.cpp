/*
 * Drives the walking body from player input and from scripted tweens, with the capability flags
 * deciding which of them is in charge. The base's frame update calls UpdatePosition and
 * UpdateRotation only while their flags are on, and UpdateMoveAnim regardless. GetToLocation and
 * LookAt switch flags off, tween the transforms and switch the flags on again at the end. Look
 * input continues from _pitch and _yaw, so ReadLookAngles has to run after anything else has
 * turned the view.
 */
#include "Scripts/Gameplay/Player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Gameplay/Player/KickTrigger.h"
#include "Scripts/UI/Indicators/WorldIndicatorHelper.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/anim/Animator.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

using engine::Quat;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

namespace {
// Look-at turns keep the view within these, whatever the look limits are.
constexpr float kLookAtPitchLimit = 60;
constexpr float kLookAtTurnTime = 0.3f;
constexpr float kResetCamTime = 0.35f;
// Compared with three measures: the length of the unscaled motion, the stick's length, and the
// squared horizontal speed, where 0.1 means a speed of about 0.32.
constexpr float kMoveThreshold = 0.1f;
}  // namespace

Vec3 PlayerMovement::Position() const {
    return controller ? controller->GetTransform().Position() : GetTransform().Position();
}

Vec3 PlayerMovement::GetVelocity() const { return controller ? controller->Velocity() : Vec3(0); }

void PlayerMovement::OnEnable() {
    _canMove = true;
    _canRotate = true;
    if (controller) controller->SetEnabled(true);
    if (jumpInput) ListenWhileEnabled(jumpInput->performed, &PlayerMovement::HearJump);
    ReadLookAngles();
    // Enabling drops an earlier ToggleResetCamWhenMove(false).
    _resetCamWhenMove = true;
    if (kickTrigger) {
        // The trigger pulls the velocity when it wants it; the checked reference gives zero once
        // this component is gone.
        kickTrigger->getTriggerVelocityDelegate = [self = engine::Ref<PlayerMovement>(this)] {
            return self ? self->GetVelocity() : Vec3(0);
        };
    }
    // The listener below hears only later changes, and _rotateSpeed starts at 0, so without this
    // call look input would turn nothing.
    UpdateRotateSpeed();
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnUpdateSetting, &PlayerMovement::UpdateRotateSpeed);
    ListenWhileEnabled(WorldIndicatorHelper::OnLookAtRequest(), &PlayerMovement::HearLookAtRequest);
}

void PlayerMovement::OnDisable() {
    if (controller) controller->SetEnabled(false);
    _canMove = false;
    _canRotate = false;
}

void PlayerMovement::SetMoveCapability(bool canMove) {
    _canMove = canMove;
    if (!canMove && animator) animator->SetBool(AnimatorParam::IsMoving, false);
}

void PlayerMovement::SetRotateCapability(bool canRotate) {
    _canRotate = canRotate;
    // Looking goes on from wherever a tween left the view.
    if (canRotate) ReadLookAngles();
}

void PlayerMovement::ReadLookAngles() {
    // The angle may be read as 350 for a pitch of -10; TurnByLook passes it through SignedPitch
    // before clamping, so both forms work.
    if (const Transform* cam = Camera()) _pitch = cam->LocalEulerAngles().x;
    _yaw = GetTransform().EulerAngles().y;
}

void PlayerMovement::HearJump() { Jump(); }

void PlayerMovement::HearLookAtRequest(Vec3 target) {
    // Requests are dropped while looking is off, for example during a turn that is already
    // running.
    if (_canRotate) LookAt(target);
}

void PlayerMovement::Jump() {
    if (!controller || !controller->IsGrounded() || !_canJump) return;
    // A jumpForce of 9 adds 3 to the vertical speed, which UpdatePosition then multiplies by
    // moveSpeed just as it does the walk.
    _playerVelocity.y += std::sqrt(jumpForce);
}

void PlayerMovement::UpdatePosition() {
    engine::CharacterMover* mover = controller.Get();
    if (!mover || !mover->IsActiveAndEnabled()) return;
    const float dt = engine::Time::DeltaTime();
    // Landing clears the fall speed, which would otherwise keep growing on the ground. Gravity is
    // added again below, so a standing player carries one frame's worth of it.
    if (_playerVelocity.y < 0 && mover->IsGrounded()) _playerVelocity.y = 0;

    const Vec2 stick = ReadMoveStick();
    // The stick's y becomes local z, so a forward push walks the way the body faces.
    const Vec3 d = GetTransform().TransformDirection(Vec3(stick.x, 0, stick.y));
    _playerVelocity.y += engine::Physics::Gravity().y * dt;

    // Standing still this is the small push down that keeps the mover on the ground.
    const Vec3 motion(d.x, _playerVelocity.y, d.z);
    // The threshold is tested before scaling by time. With gravity at -9.8 and a 0.02 s frame, a
    // standing player has a y of about -0.196, which passes.
    if (glm::length(motion) > kMoveThreshold) mover->Move(motion * dt * moveSpeed);
    if (glm::length(stick) > kMoveThreshold) {
        // The tutorial's "first move" is the player's own: the push down that keeps her on the
        // ground moves the mover every frame without any input.
        AnalyticManager::TrackTutFunnel("22");
        onMove.Invoke();
        // Runs on every pushed frame but starts one tween, because the location is recorded at
        // once and later calls return early. The rotation is left to look input.
        if (_resetCamWhenMove) ChangeCamLocation(VCamLocation::Default, kResetCamTime, false);
    }
}

void PlayerMovement::UpdateRotation() {
    if (TurnByLook(_pitch, _yaw)) AnalyticManager::TrackTutFunnel("21");
}

void PlayerMovement::UpdateMoveAnim() {
    if (!animator) return;
    const Vec3 v = GetVelocity();
    // Vertical speed is left out so that a fall or a jump straight up does not count as walking.
    animator->SetBool(AnimatorParam::IsMoving,
                      v.x * v.x + v.z * v.z > kMoveThreshold && RemoteConfigManager::enableHandMovingAnim);
}

void PlayerMovement::ChangeCamLocation(VCamLocation newLocation, float changeTime, bool changeRotation) {
    if (newLocation == _currentCamLocation) return;
    const engine::Ref<engine::SceneObject>* location = camLocationMap.Find(newLocation);
    // A missing entry or an empty reference leaves both the camera and the recorded location as
    // they were.
    if (!location || !*location) return;
    ChangeCamLocation(&(*location)->GetTransform(), changeTime, changeRotation, newLocation);
}

void PlayerMovement::ChangeCamLocation(Transform* camLocation, float changeTime, bool changeRotation,
                                       VCamLocation vCamLocation) {
    Transform* cam = Camera();
    if (!cam || !camLocation) return;
    // Recorded when the move starts, not when it ends, so asking for the same named location
    // meanwhile does not restart the tween.
    _currentCamLocation = vCamLocation;
    // The rotation is made first so that it has ended when the move's end re-reads the view.
    if (changeRotation) {
        _changeCamRotationTween.Kill();
        _changeCamRotationTween = engine::Tweens::Rotate(*cam, camLocation->Rotation(), changeTime);
    }
    _changeCamLocationTween.Kill();
    // The target is converted once, at the start. The tween is local, so the camera keeps riding
    // with its parent while it moves.
    const Vec3 local = vCamsContainer ? vCamsContainer->GetTransform().InverseTransformPoint(camLocation->Position())
                                      : camLocation->Position();
    _changeCamLocationTween =
        engine::Tweens::LocalMove(*cam, local, changeTime).OnComplete([self = engine::Ref<PlayerMovement>(this)] {
            if (self) self->ReadLookAngles();
        });
}

void PlayerMovement::GetToLocation(Transform* point, std::function<void()> onComplete, float moveTime) {
    if (!point) return;
    GetToLocation(point->Position(), point->Rotation(), std::move(onComplete), moveTime);
}

void PlayerMovement::GetToLocation(const Vec3& position, const Quat& rotation, std::function<void()> onComplete,
                                   float moveTime) {
    // With the mover and the controls off, the tweens alone place the body.
    if (controller) controller->SetEnabled(false);
    SetMoveCapability(false);
    SetRotateCapability(false);
    SetJumpCapability(false);

    // The turns are made first so that they have ended when the move's end re-reads the view.
    Transform& body = GetTransform();
    const Vec3 euler = engine::QuatToEuler(rotation);
    if (Transform* cam = Camera()) engine::Tweens::Rotate(*cam, euler, moveTime);
    // The body takes only the heading and stays upright, while the camera goes to the full
    // rotation: for (20, 90, 0) the body turns to (0, 90, 0).
    engine::Tweens::Rotate(body, Vec3(0, euler.y, 0), moveTime);
    engine::Tweens::Move(body, position, moveTime)
        .OnComplete([self = engine::Ref<PlayerMovement>(this), onComplete = std::move(onComplete)] {
            if (!self) return;
            // All three capabilities come on, even one that was off before the call. The callback
            // runs last, so it can switch controls off again and have that hold.
            if (self->controller) self->controller->SetEnabled(true);
            self->SetMoveCapability(true);
            self->SetRotateCapability(true);
            self->SetJumpCapability(true);
            if (onComplete) onComplete();
        });
}

void PlayerMovement::LookAt(const Vec3& targetPosition, std::function<void()> onComplete, float delay) {
    // Looking is off from the call itself, so a delay counts as part of the turn.
    SetRotateCapability(false);
    Transform& body = GetTransform();
    Transform* cam = Camera();

    Vec3 flat = targetPosition - Position();
    flat.y = 0;
    flat = glm::length(flat) < 0.00001f ? Vec3(0) : glm::normalize(flat);
    const Vec3 facing = ForwardPoint ? ForwardPoint->GetTransform().Forward() : body.Forward();
    // The step is measured from ForwardPoint but added to the body's own yaw. With the point at
    // 100, the body at 90 and the target at 130, the step is 30: the body ends at 120, and a point
    // that turns with it faces 130.
    const float yawStep = engine::SignedAngle(facing, flat, engine::kUp);
    const float startYaw = body.EulerAngles().y;

    float newPitch = 0;
    if (cam) {
        // The target as the camera will see it once the body has turned.
        const Vec3 toTarget = targetPosition - cam->Position();
        const Vec3 dir = glm::length(toTarget) < 0.00001f ? Vec3(0) : glm::normalize(toTarget);
        // Turning the direction back by the yaw step leaves only the height difference to measure.
        // A target 40 degrees to the side and 10 below comes out straight ahead and 10 below.
        Vec3 seen = engine::AngleAxis(-yawStep, engine::kUp) * dir;
        if (glm::length(seen) > 0.00001f) seen = glm::normalize(seen);
        const float pitchStep = engine::SignedAngle(cam->Forward(), seen, cam->Right());
        // Brings the sum into signed form before the clamp: 350 + 30 gives 380, then 20, and 350 -
        // 15 gives 335, then -25.
        newPitch = SignedPitch(std::fmod(cam->LocalEulerAngles().x + pitchStep, 360.0f));
        newPitch = std::clamp(newPitch, -kLookAtPitchLimit, kLookAtPitchLimit);
    }

    engine::Sequence turn = engine::Tweens::NewSequence();
    turn.Append(engine::Tweens::Rotate(body, Vec3(0, startYaw + yawStep, 0), kLookAtTurnTime));
    // Joined rather than appended, so that body and camera turn at the same time.
    if (cam) turn.Join(engine::Tweens::LocalRotate(*cam, Vec3(newPitch, 0, 0), kLookAtTurnTime));
    turn.SetDelay(delay).SetLink(&Object()).OnComplete(
        [self = engine::Ref<PlayerMovement>(this), onComplete = std::move(onComplete)] {
            if (!self) return;
            // Also re-reads the look angles, so the next look input continues from the new view.
            self->SetRotateCapability(true);
            if (onComplete) onComplete();
        });
}

void PlayerMovement::RotateLookDirection(const Vec3& lookDirection, float moveTime) {
    // The body only turns about world up: a pitched body would walk into the floor or the air.
    const Vec3 flat(lookDirection.x, 0, lookDirection.z);
    // A direction straight up or down has no heading to turn to.
    if (glm::length(flat) < 0.00001f) return;
    engine::Tweens::Rotate(GetTransform(), engine::LookRotation(flat, engine::kUp), moveTime);
}

Vec3 PlayerMovement::GetNavmeshPositionAround() const {
    const Transform& body = GetTransform();
    const Vec3 from = Position();
    for (const Vec3& offset : fourDirections) {
        // Offsets are in the body's space, so the places tried turn with the player.
        Vec3 point = body.TransformPoint(offset);
        const Vec3 toPoint = point - from;
        const float distance = glm::length(toPoint);
        // A zero offset has no direction to cast along, and the division below would fail; the
        // point is then tried as it is.
        if (distance > 0) {
            // Something in between shortens the offset; the player's own colliders do not count.
            float nearest = distance;
            for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, toPoint / distance, distance)) {
                if (hit.collider && hit.collider->GetTransform().IsChildOf(&body)) continue;
                // The nearest hit wins whatever order the hits come in: with a distance of 1 and
                // hits at 0.8 and 0.4, the point ends at 0.4.
                if (hit.distance < nearest) {
                    nearest = hit.distance;
                    point = hit.point;
                }
            }
        }
        Vec3 found;
        // The first offset with a mesh point near it wins, so the order of fourDirections is an
        // order of preference.
        if (Utils::GetRandomPointOnNavMesh(point, 0.2f, found, 10)) return found;
    }
    return from;
}

void PlayerMovement::Describe(engine::Fields<PlayerMovement>& f) {
    // Brings in the base's fields along with their load limits, so speeds, pitch limits and input
    // actions are not listed here.
    f.Inherit<PlayerMovementBase>();
    f("controller", &PlayerMovement::controller)("ForwardPoint", &PlayerMovement::ForwardPoint)(
        "CenterPoint", &PlayerMovement::CenterPoint)("kickTrigger", &PlayerMovement::kickTrigger)(
        "camLocationMap", &PlayerMovement::camLocationMap)("vCamsContainer", &PlayerMovement::vCamsContainer)(
        "fourDirections", &PlayerMovement::fourDirections);
    f.Method("ToggleResetCamWhenMove", &PlayerMovement::ToggleResetCamWhenMove);
}

ENGINE_REGISTER(PlayerMovement);
