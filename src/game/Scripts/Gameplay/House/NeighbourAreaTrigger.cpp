/*
 * Turns the player's colliders entering and leaving the trigger into a true or false flag on the
 * interaction state. Colliders that do not belong to the player are ignored, and without
 * interactData both events do nothing.
 */
#include "Scripts/Gameplay/House/NeighbourAreaTrigger.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

void NeighbourAreaTrigger::OnTriggerEnter(engine::Collider& other) {
    if (interactData && GameHelper::BelongsToPlayer(other)) interactData->SetIsInNeighbourArea(true);
}

void NeighbourAreaTrigger::OnTriggerExit(engine::Collider& other) {
    if (interactData && GameHelper::BelongsToPlayer(other)) interactData->SetIsInNeighbourArea(false);
}

void NeighbourAreaTrigger::Describe(engine::Fields<NeighbourAreaTrigger>& f) {
    f("interactData", &NeighbourAreaTrigger::interactData);
}

ENGINE_REGISTER(NeighbourAreaTrigger);
