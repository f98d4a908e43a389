/*
 * Hands the target's current world position to PlayerMovement::LookAt, which keeps rotation off
 * until its turn ends, so calls during a running turn are ignored, as are calls without a target
 * or player.
 */
#include "Scripts/Gameplay/Player/PlayerLookAtHelper.h"

#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

void PlayerLookAtHelper::Focus() {
    if (!target || !Player::HasInstance()) return;
    PlayerMovement* movement = Player::Instance()->Movement.Get();
    if (movement && movement->CanRotate()) movement->LookAt(target->GetTransform().Position(), {}, 0);
}

void PlayerLookAtHelper::Describe(engine::Fields<PlayerLookAtHelper>& f) {
    f("target", &PlayerLookAtHelper::target);
    f.Method("Focus", &PlayerLookAtHelper::Focus);
}

ENGINE_REGISTER(PlayerLookAtHelper);
