/*
 * Holds what the player carries, focuses on and views, and announces changes through one shared
 * event. The setters for these store the new value and then raise the event with this object, so
 * listeners read the new state. A new item in the hands goes through SetCarryingItem, which first
 * switches off the old one; animations and carry containers are reached through the player given
 * to SetPlayer.
 */
#include "Scripts/Gameplay/Interact/InteractData.h"

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"

namespace {
PlayerAnimation* AnimationOf(Player* player) { return player ? player->Animation.Get() : nullptr; }
}  // namespace

InteractData* InteractData::FromContent(engine::Content& content) {
    const std::string path(kAssetPath);
    // Only the part of the path before '#' names a file to look for; without a '#', substr keeps
    // the whole path. No content root or no such file gives null instead of a load attempt.
    if (content.Root().empty() || !content.Exists(path.substr(0, path.find('#')))) return nullptr;
    return content.Load<InteractData>(path);
}

void InteractData::SetPlayer(Player* player) { _player = player; }

// Full hands must be emptied through the player first. With no player, or when the drop is
// refused, the new item is not taken and the result is false.
bool InteractData::TakeIntoHands(IPickable* item) {
    bool handsFree = IsNotCarryingItem();
    if (!handsFree) {
        Player* player = GetPlayer();
        handsFree = player && player->Interact && player->Interact->TryDropItem(false);
    }
    if (handsFree) SetCarryingItem(item, false);
    return handsFree;
}

void InteractData::SetCarryingItem(IPickable* pickedItem, bool instant) {
    // Runs while _carryingItem still holds the old item, since that is the one to switch off. Its
    // own event is held back, so this method raises once, with the new item in place.
    OnReleaseCarryingItem(false);
    _carryingItem = pickedItem;
    // An instant change skips the pick and release animations but still raises the event.
    if (!instant) {
        if (PlayerAnimation* animation = AnimationOf(GetPlayer())) {
            if (pickedItem) {
                animation->PickItem(pickedItem->GetCarryType());
            } else {
                animation->ReleaseItem();
            }
        }
    }
    Raise();
}

// Leaves _carryingItem as it is; SetCarryingItem and Clear overwrite it after the call.
void InteractData::OnReleaseCarryingItem(bool raiseInteractEvent) {
    if (PlayerAnimation* animation = AnimationOf(GetPlayer())) animation->DisableAllCarryIK();
    // A running hose, extinguisher or vacuum cleaner stops when it leaves the hands.
    if (auto* toggleable = dynamic_cast<IToggleable*>(CarryingItem()); toggleable && toggleable->IsActive()) {
        toggleable->Toggle();
    }
    if (raiseInteractEvent) Raise();
}

void InteractData::SetFocusItem(IInteractable* focusItem, HighlightInteract highlightType) {
    _focusingItem = focusItem;
    _highlightType = highlightType;
    Raise();
}

void InteractData::SetViewingItem(IGameObject* item) {
    _viewingItem = item;
    Raise();
}

void InteractData::SetIsInNeighbourArea(bool isInNeighbourArea) {
    _isInNeighbourArea = isInNeighbourArea;
    Raise();
}

void InteractData::Clear() {
    // Must come before the pointer is cleared, or a running tool would not be found and switched
    // off. The player stays set.
    OnReleaseCarryingItem(true);
    _carryingItem = nullptr;
    _focusingItem = nullptr;
    _viewingItem = nullptr;
    _highlightType = HighlightInteract::None;
    _isInNeighbourArea = false;
}

engine::Transform* InteractData::GetCarryItemContainer(CarryType carryType) const {
    Player* player = GetPlayer();
    return player && player->Interact ? player->Interact->GetCarryItemContainer(carryType) : nullptr;
}

void InteractData::Raise() {
    // The event is optional: without one the state still changes, but unannounced.
    if (interactDataUpdateEvent) interactDataUpdateEvent->RaiseEvent(this);
}

void InteractData::Describe(engine::Fields<InteractData>& f) {
    f("interactDataUpdateEvent", &InteractData::interactDataUpdateEvent);
}

ENGINE_REGISTER(InteractData);
