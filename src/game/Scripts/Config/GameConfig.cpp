/*
 * Registers the root config and binds its references to the feature configs. Apart from those
 * references it holds one plain value, the reminder delay, which stays at 720 when nothing else
 * sets it.
 */
#include "Scripts/Config/GameConfig.h"

#include "engine/content/Fields.h"

void GameConfig::Describe(engine::Fields<GameConfig>& f) {
    using C = GameConfig;
    f("levelGroupContainer", &C::levelGroupContainer)("gameplayConfig", &C::gameplayConfig);
    f("petConfigGroup", &C::petConfigGroup)("sandDiggingConfig", &C::sandDiggingConfig);
    f("shopConfigGroup", &C::shopConfigGroup)("plantConfigGroup", &C::plantConfigGroup);
    f("customizableItemConfigGroup", &C::customizableItemConfigGroup)("selfieConfig", &C::selfieConfig);
    f("levelProgressGroupConfig", &C::levelProgressGroupConfig)("luckyWheelConfig", &C::luckyWheelConfig);
    f("extraFeatureConfig", &C::extraFeatureConfig)("maxOfflineRemindMinute", &C::maxOfflineRemindMinute);
    f("nerfGunConfig", &C::nerfGunConfig);
}

ENGINE_REGISTER(GameConfig);
