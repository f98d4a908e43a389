#include "Scripts/Gameplay/Interact/InteractItems/Garden/CapyPond.h"

#include "engine/content/Fields.h"

void CapyPond::Describe(engine::Fields<CapyPond>&) {}

ENGINE_REGISTER(CapyPond);
