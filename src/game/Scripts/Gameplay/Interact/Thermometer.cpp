/*
 * Sorts a secondary use by what is in focus: an object with a temperature goes to OnHandInteract,
 * anything else brings up a notification. OnHandInteract stores the target and its reading, then
 * plays the gesture. The stored target is what stops a repeated use from measuring again.
 */
#include "Scripts/Gameplay/Interact/Thermometer.h"

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"

bool Thermometer::TryUse(InteractUse use, InteractData* interactData) {
    if (use != InteractUse::UseSecondary) return BasicPickableItem::TryUse(use, interactData);
    IInteractable* target = interactData ? interactData->FocusingItem() : nullptr;
    // The cast gives null both for no focused object and for one without a thermal status, so both
    // end in the notification.
    if (auto* checkable = dynamic_cast<IThermalCheckable*>(target)) {
        OnHandInteract(checkable, interactData);
    } else {
        Player* player = interactData ? interactData->GetPlayer() : nullptr;
        PlayerInteract* hands = player ? player->Interact.Get() : nullptr;
        PopupNotification::Show(hands ? hands->nothingToCheckLs.Get() : std::string(), 2.0f);
    }
    return true;
}

void Thermometer::OnHandInteract(IThermalCheckable* thermalCheckable, InteractData* interactData) {
    // Only the latest target is remembered: using it on A, A, B, A takes three readings, because B
    // makes A count as new.
    if (!thermalCheckable || thermalCheckable == _lastMeasured.Get()) return;
    _lastMeasured = thermalCheckable;
    _lastReading = thermalCheckable->GetThermalStatus();
    _hasReading = true;
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    if (player && player->Animation) player->Animation->UseThermometer();
}

void Thermometer::Describe(engine::Fields<Thermometer>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(Thermometer);
