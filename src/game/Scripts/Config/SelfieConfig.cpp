/*
 * Names the content fields of the selfie balance and its like bonuses. Nothing here sorts
 * bonusSteps, so the content must already list them by rising likeRequire.
 */
#include "Scripts/Config/SelfieConfig.h"

#include "Scripts/Config/SelfiePoseConfig.h"
#include "engine/content/Fields.h"

void LikeStarBonusData::Describe(engine::Fields<LikeStarBonusData>& f) {
    f("likeRequire", &LikeStarBonusData::likeRequire)("starReward", &LikeStarBonusData::starReward);
}

void SelfieConfig::Describe(engine::Fields<SelfieConfig>& f) {
    f("poses", &SelfieConfig::poses);
    f("bonusSteps", &SelfieConfig::bonusSteps)("maxDailyFreeShoot", &SelfieConfig::maxDailyFreeShoot);
    f("starRewardPerSelfie", &SelfieConfig::starRewardPerSelfie);
}

ENGINE_REGISTER(SelfieConfig);
