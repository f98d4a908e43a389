/*
 * Registers the gameplay config and binds its switches and catalogue references to the content.
 * Both switches are on unless the content says otherwise.
 */
#include "Scripts/Config/GameplayConfig.h"

#include "engine/content/Fields.h"

void GameplayConfig::Describe(engine::Fields<GameplayConfig>& f) {
    f("questConfigGroup", &GameplayConfig::questConfigGroup);
    f("onlyShowIndicatorFocusQuest", &GameplayConfig::onlyShowIndicatorFocusQuest);
    f("canTapObjectToInteract", &GameplayConfig::canTapObjectToInteract);
    f("questStepsNeedResetOnStartLevel", &GameplayConfig::questStepsNeedResetOnStartLevel);
    f("progressConfig", &GameplayConfig::progressConfig)("babySkinMap", &GameplayConfig::babySkinMap);
}

ENGINE_REGISTER(GameplayConfig);
