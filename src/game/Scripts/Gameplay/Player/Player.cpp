#include "Scripts/Gameplay/Player/Player.h"

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/content/Fields.h"

void Player::OnCreate() {
    QLSingletonDestroy<Player>::OnCreate();
    if (!Animation) Animation = GetComponent<PlayerAnimation>();
    if (!Interact) Interact = GetComponent<PlayerInteract>();
}

void Player::Describe(engine::Fields<Player>& f) { f("Animation", &Player::Animation)("Interact", &Player::Interact); }

ENGINE_REGISTER(Player);
