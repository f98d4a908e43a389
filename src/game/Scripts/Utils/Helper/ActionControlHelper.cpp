/*
 * Connects a helper to the player's hands, which Hands looks up anew on each call, so no pointer
 * to them is kept here.
 */
#include "Scripts/Utils/Helper/ActionControlHelper.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"

namespace {
PlayerInteract* Hands() {
    Player* player = Player::TryInstance();
    return player ? player->Interact.Get() : nullptr;
}
}  // namespace

void ActionControlHelper::OnEnable() {
    // Runs before the subscription, so a state that already holds is handled without waiting for
    // the next action. Without a player nothing is subscribed until the next enable.
    HandleActionControl();
    // Heard until disabled; the relay dies with the hands.
    if (PlayerInteract* hands = Hands()) ListenWhileEnabled(hands->onControlAction, &ActionControlHelper::HandleActionControl);
}

IPickable* ActionControlHelper::CarryingItem() {
    const PlayerInteract* hands = Hands();
    return hands && hands->interactData ? hands->interactData->CarryingItem() : nullptr;
}
