#include "Scripts/Level/LevelConfigGroup.h"

#include "engine/content/Fields.h"

void LevelConfigGroup::Describe(engine::Fields<LevelConfigGroup>& f) { f("levels", &LevelConfigGroup::levels); }

ENGINE_REGISTER(LevelConfigGroup);
