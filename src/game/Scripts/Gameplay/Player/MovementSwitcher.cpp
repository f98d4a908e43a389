/*
 * Switches the player between a walking and a swimming controller as she touches pool triggers. A
 * water surface leads to GetInPool, which swaps the controllers at once; an exit leads to
 * GetOutOfPool, which swaps them back, moves her to a landing point and leaves the return of her
 * controls to FinishGettingOut. The current movement, the current fluid and the two transition
 * flags decide which touches count, so one change cannot start in the middle of the other.
 */
#include "Scripts/Gameplay/Player/MovementSwitcher.h"

#include <cstdio>

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolExit.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolSurface.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Gameplay/Player/PlayerRigidBodyMovement.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FluidVolume.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

bool MovementSwitcher::IsPoolMovement() const {
    // The first test matters when there is no swimming component: two null pointers would compare
    // equal and read as swimming.
    return rigidBodyMovement && _currentMovement.Get() == rigidBodyMovement.Get();
}

void MovementSwitcher::OnCreate() {
    if (!playerMovement) playerMovement = GetComponent<PlayerMovement>();
    if (!rigidBodyMovement) rigidBodyMovement = GetComponent<PlayerRigidBodyMovement>();
    if (!playerInteract) playerInteract = GetComponent<PlayerInteract>();
    if (!modelController) modelController = Object().GetComponentInChildren<PlayerModelController>(true);
    if (!playerAnimation) playerAnimation = Object().GetComponentInChildren<PlayerAnimation>(true);
    // Walking is the starting state, so the first touch of water is accepted.
    _currentMovement = playerMovement.Get();
}

void MovementSwitcher::OnStart() {
    // She starts on foot, whatever the content left switched on.
    if (PlayerRigidBodyMovement* swim = rigidBodyMovement.Get(); swim && swim->Enabled()) swim->SetEnabled(false);
}

void MovementSwitcher::OnTriggerEnter(engine::Collider& other) {
    // The body that carries the swimmer also makes her other colliders touch the water: once she
    // swims, the water has nothing more to say.
    PoolSurface* surface = other.GetComponent<PoolSurface>();
    // While she climbs out, the current movement is already walking, so the flag is what keeps
    // water she still touches from pulling her back in.
    if (surface && !_isGettingOutOfPool && !IsPoolMovement()) {
        GetInPool(*surface);
        return;
    }
    const PoolExit* exit = other.GetComponent<PoolExit>();
    // The fluid is null on land, so walking into an exit from outside does nothing. An exit
    // touched during either transition is ignored and not remembered.
    if (exit && _currentFluid && !_isGettingInPool && !_isGettingOutOfPool) GetOutOfPool(*exit);
}

void MovementSwitcher::GetInPool(PoolSurface& surface) {
    PlayerMovement* walk = playerMovement.Get();
    PlayerRigidBodyMovement* swim = rigidBodyMovement.Get();
    // Both controllers are needed, and this check comes before any change, so she is not left with
    // walking off and nothing in its place.
    if (!walk || !swim) return;
    _isGettingInPool = true;
    _currentFluid = surface.Fluid.Get();

    walk->SetAllMovementCapability(false);
    // The old controller goes off before the new one comes on, here and on the way out, so the two
    // do not drive her together.
    walk->SetEnabled(false);
    swim->SetEnabled(true);

    if (PlayerModelController* hand = modelController.Get()) hand->SetLayerHandDefault();
    // What she holds is drawn with the world while she swims, as the hand is.
    if (PlayerInteract* hands = playerInteract.Get()) hands->ForceUpdateLayerCarryingItem(false);

    const engine::Vec3 at = GetTransform().Position();
    engine::Collider* water = surface.GetComponent<engine::Collider>();
    // The splash appears at the point of the water collider nearest to her, or at her own position
    // when the surface has no collider.
    surface.SpawnEffect(water ? water->ClosestPoint(at) : at);

    if (PlayerAnimation* animation = playerAnimation.Get()) animation->ToggleSwimming(true);
    engine::StopRoutine(_getInPoolDelay);
    // Until this delay ends, exits are ignored, so an exit near the edge cannot throw her out as
    // she enters.
    _getInPoolDelay = engine::Delay(this, kGetInPoolTime, [this] { _isGettingInPool = false; });
    _currentMovement = swim;
    engine::Log::Info("pool: swimming");
}

void MovementSwitcher::GetOutOfPool(const PoolExit& exit) {
    PlayerMovement* walk = playerMovement.Get();
    PlayerRigidBodyMovement* swim = rigidBodyMovement.Get();
    if (!walk || !swim) return;
    _isGettingOutOfPool = true;
    // With no current fluid, further exit touches are ignored, even after the climb has ended.
    _currentFluid = nullptr;

    swim->SetEnabled(false);
    walk->SetEnabled(true);
    // Walking is enabled but may not move, turn or jump yet, so input does not work against the
    // tween that carries her.
    walk->SetMoveCapability(false);
    walk->SetRotateCapability(false);
    walk->SetJumpCapability(false);

    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(false);

    engine::Transform& body = GetTransform();
    _getOutTween.Kill();
    // The landing point is worked out once, from where she is now. The callback checks its
    // reference because the switcher may be gone when the tween completes.
    _getOutTween = engine::Tweens::Move(body, exit.LandingPoint(body.Position()), kGetOutOfPoolTime)
                       .OnComplete([self = engine::Ref<MovementSwitcher>(this)] {
                           if (self) self->FinishGettingOut();
                       });

    if (PlayerAnimation* animation = playerAnimation.Get()) animation->ToggleSwimming(false);
    _currentMovement = walk;
}

// Gives back what GetOutOfPool suspended: the HUD, the three walking abilities and the hand and
// item layers. Clearing the flag is what makes pool triggers count again; until then neither water
// nor exits have an effect.
void MovementSwitcher::FinishGettingOut() {
    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(true);
    if (PlayerMovement* walk = playerMovement.Get()) {
        walk->SetMoveCapability(true);
        walk->SetRotateCapability(true);
        walk->SetJumpCapability(true);
    }
    _isGettingOutOfPool = false;
    if (PlayerModelController* hand = modelController.Get()) hand->ResetLayerHandFPV();
    if (PlayerInteract* hands = playerInteract.Get()) hands->ForceUpdateLayerCarryingItem(true);
    const engine::Vec3 at = GetTransform().Position();
    char text[96];
    // The size limit cuts an overlong text instead of writing past the buffer.
    std::snprintf(text, sizeof text, "pool: out of the water at (%.2f, %.2f, %.2f)", at.x, at.y, at.z);
    engine::Log::Info(text);
}

// Stops a climb still under way, so the tween does not go on moving a body that is being
// destroyed.
void MovementSwitcher::OnDestroy() { _getOutTween.Kill(); }

void MovementSwitcher::Describe(engine::Fields<MovementSwitcher>& f) {
    f("playerMovement", &MovementSwitcher::playerMovement)("rigidBodyMovement", &MovementSwitcher::rigidBodyMovement)(
        "modelController", &MovementSwitcher::modelController)("playerInteract", &MovementSwitcher::playerInteract)(
        "playerAnimation", &MovementSwitcher::playerAnimation);
}

ENGINE_REGISTER(MovementSwitcher);
