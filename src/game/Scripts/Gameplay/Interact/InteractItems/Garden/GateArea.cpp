/*
 * Registers GateArea with the engine, describing no fields for it.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/GateArea.h"

#include "engine/content/Fields.h"

void GateArea::Describe(engine::Fields<GateArea>&) {}

ENGINE_REGISTER(GateArea);
