/*
 * Registers the idle character's interactable, with no fields beyond the inherited ones.
 */
#include "Scripts/Gameplay/Interact/Human/NpcDefaultInteractable.h"

#include "engine/content/Fields.h"

void NpcDefaultInteractable::Describe(engine::Fields<NpcDefaultInteractable>& f) { f.Inherit<BasicInteractable>(); }

ENGINE_REGISTER(NpcDefaultInteractable);
