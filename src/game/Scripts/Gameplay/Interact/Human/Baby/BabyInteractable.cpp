/*
 * Passes interaction from a collider on to the baby it refers to: the baby decides whether it can
 * be used, and it gets the interaction after the base class has handled it. Highlighting stays
 * with the base class except during one step of a diaper change.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyInteractable.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"
#include "engine/content/Fields.h"

void BabyInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    if (Baby* b = baby.Get()) b->Interact(interactData);
}

bool BabyInteractable::CanInteract(InteractData* interactData) {
    Baby* b = baby.Get();
    return b && b->CanInteract(interactData);
}

void BabyInteractable::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    Baby* b = baby.Get();
    DiaperChangeData* change = b ? b->GetDiaperChangeData() : nullptr;
    // Both must hold: the baby is on the changing table and the dirty diaper is the next thing to
    // take off. At any other step the base class picks the outline.
    if (change && change->IsInChangingTable && change->CurrentState == BabyDiaperChangeState::TakeoffDirtyDiaper) {
        highlightEffect = b->DiaperChangeController->HighlightDiaper(highlighted);
    } else {
        BasicInteractable::Highlight(highlighted, highlightEffect);
    }
    AnalyticManager::TrackTutFunnel("30");
}

bool BabyInteractable::CanChangeClothes() {
    return GameManager::HasInstance() && GameManager::Instance()->data.user.IsTutComplete("100");
}

void BabyInteractable::Describe(engine::Fields<BabyInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("baby", &BabyInteractable::baby);
}

ENGINE_REGISTER(BabyInteractable);
