/*
 * Fills in the player's parts, moves her in one step and plays the slap sound. The movement found
 * or set at creation is the one a teleport later asks to take over the new facing.
 */
#include "Scripts/Gameplay/Player/Player.h"

#include "Scripts/Audio/Sfx3D.h"
#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Gameplay/Player/PlayerSelfieController.h"
#include "engine/content/Fields.h"

void Player::OnCreate() {
    QLSingletonDestroy<Player>::OnCreate();
    // A part already set is kept; the search runs just for empty ones.
    if (!Animation) Animation = Object().GetComponentInChildren<PlayerAnimation>(true);
    if (!Interact) Interact = GetComponent<PlayerInteract>();
    if (!ModelController) ModelController = Object().GetComponentInChildren<PlayerModelController>(true);
    if (!Movement) Movement = GetComponent<PlayerMovement>();
    if (!SelfieController) SelfieController = GetComponent<PlayerSelfieController>();
}

void Player::SetPositionAndRotation(const engine::Vec3& position, const engine::Quat& rotation) {
    engine::Transform& t = GetTransform();
    // The transform is written before the movement is asked to rotate, because the movement takes
    // its angles from it. When looking is locked the call is skipped, since passing true would
    // unlock it.
    t.SetPosition(position);
    t.SetRotation(rotation);
    // The movement re-reads its pitch and yaw, so the look goes on from the new facing.
    if (PlayerMovement* movement = Movement.Get(); movement && movement->CanRotate())
        movement->SetRotateCapability(true);
}

void Player::GetSlapped() {
    // Without a sound set, the slap is silent.
    if (Sfx3D* sound = slapSound.Get()) sound->Play(false);
}

void Player::Describe(engine::Fields<Player>& f) {
    f("Movement", &Player::Movement)("Interact", &Player::Interact)("Animation", &Player::Animation);
    f("ModelController", &Player::ModelController)("slapSound", &Player::slapSound);
    f("SelfieController", &Player::SelfieController);
    f.Method("GetSlapped", &Player::GetSlapped);
}

ENGINE_REGISTER(Player);
