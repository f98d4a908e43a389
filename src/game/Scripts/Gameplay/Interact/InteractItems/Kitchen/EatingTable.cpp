#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/EatingTable.h"

#include "engine/content/Fields.h"

void EatingTable::Describe(engine::Fields<EatingTable>&) {}

ENGINE_REGISTER(EatingTable);
