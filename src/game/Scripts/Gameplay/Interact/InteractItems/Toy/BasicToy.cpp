/*
 * Registers the toy and adds its type to the inherited item fields.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"

#include "engine/content/Fields.h"

void BasicToy::Describe(engine::Fields<BasicToy>& f) {
    f.Inherit<BasicPickableItem>();
    // IsInQuest is not listed, so it cannot be set through these fields.
    f("toyType", &BasicToy::toyType);
}

ENGINE_REGISTER(BasicToy);
