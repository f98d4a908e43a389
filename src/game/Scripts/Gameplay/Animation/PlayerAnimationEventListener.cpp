/*
 * Passes the clips' animation events on to the player's hands, either by calling a method of
 * PlayerInteract or by invoking one of its events for others to hear. Every handler reaches the
 * hands through HandsOf at the moment of the event and does nothing when there are none, so a body
 * without a player can still play its clips. The only state is the player reference.
 */
#include "Scripts/Gameplay/Animation/PlayerAnimationEventListener.h"

#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/content/Fields.h"

namespace {
// Null when the player or its Interact is missing, so a handler needs just one test.
PlayerInteract* HandsOf(const engine::Ref<Player>& player) { return player ? player->Interact.Get() : nullptr; }
}  // namespace

void PlayerAnimationEventListener::OnCreate() {
    // Only an empty reference is filled, so a player set in the content wins over one found among
    // the parents.
    if (!player) player = Object().GetComponentInParent<Player>();
}

void PlayerAnimationEventListener::PickCurrentItem() {
    if (PlayerInteract* hands = HandsOf(player)) hands->TryPickCurrentCarryingItem();
}

void PlayerAnimationEventListener::Harvest() {
    if (PlayerInteract* hands = HandsOf(player)) hands->HandleHarvest();
}

void PlayerAnimationEventListener::CompleteDrink() {
    if (PlayerInteract* hands = HandsOf(player)) hands->onCompleteDrink.Invoke();
}

void PlayerAnimationEventListener::ReadyGetLiquid() {
    if (PlayerInteract* hands = HandsOf(player)) hands->onReadyGetLiquid.Invoke();
}

void PlayerAnimationEventListener::DoneGetLiquid() {
    if (PlayerInteract* hands = HandsOf(player)) hands->onDoneGetLiquid.Invoke();
}

void PlayerAnimationEventListener::OpenObject() {
    if (PlayerInteract* hands = HandsOf(player)) hands->onOpenObject.Invoke();
}

void PlayerAnimationEventListener::CloseObject() {
    if (PlayerInteract* hands = HandsOf(player)) hands->onCloseObject.Invoke();
}

void PlayerAnimationEventListener::Describe(engine::Fields<PlayerAnimationEventListener>& f) {
    f("player", &PlayerAnimationEventListener::player);
    // Events find their handler by this string, so it has to stay the same when the C++ method is
    // renamed.
    f.Method("PickCurrentItem", &PlayerAnimationEventListener::PickCurrentItem);
    f.Method("Harvest", &PlayerAnimationEventListener::Harvest);
    f.Method("CompleteDrink", &PlayerAnimationEventListener::CompleteDrink);
    f.Method("ReadyGetLiquid", &PlayerAnimationEventListener::ReadyGetLiquid);
    f.Method("DoneGetLiquid", &PlayerAnimationEventListener::DoneGetLiquid);
    f.Method("OpenObject", &PlayerAnimationEventListener::OpenObject);
    f.Method("CloseObject", &PlayerAnimationEventListener::CloseObject);
}

ENGINE_REGISTER(PlayerAnimationEventListener);
