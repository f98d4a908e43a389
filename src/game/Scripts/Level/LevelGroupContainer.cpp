#include "Scripts/Level/LevelGroupContainer.h"

#include "engine/content/Fields.h"

void LevelGroupContainer::Describe(engine::Fields<LevelGroupContainer>& f) {
    f("androidLevelGroups", &LevelGroupContainer::androidLevelGroups);
    f("iosLevelGroups", &LevelGroupContainer::iosLevelGroups);
}

ENGINE_REGISTER(LevelGroupContainer);
