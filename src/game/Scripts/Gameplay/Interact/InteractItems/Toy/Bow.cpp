/*
 * Registers the bow, which adds no fields to the pickable item's.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Toy/Bow.h"

#include "engine/content/Fields.h"

void Bow::Describe(engine::Fields<Bow>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(Bow);
