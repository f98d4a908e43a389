/*
 * Pairs every field of the settings asset with a text key for the engine's field list. The keys
 * are separate from the member names, so a member can be renamed while its key stays as stored
 * content spells it.
 */
#include "QuorlinSDK/Scripts/QLGameSetting.h"

#include "engine/content/Fields.h"

void QLGameSetting::Describe(engine::Fields<QLGameSetting>& f) {
    using S = QLGameSetting;
    f("gameName", &S::gameName)("gameIcon", &S::gameIcon)("packageName", &S::packageName);
    f("majorVersion", &S::majorVersion)("minorVersion", &S::minorVersion)("patchVersion", &S::patchVersion);
    f("testVersion", &S::testVersion)("appstoreId", &S::appstoreId)("corvidAndroidId", &S::corvidAndroidId);
    f("aoaId", &S::aoaId)("interId", &S::interId)("rewardId", &S::rewardId)("bannerId", &S::bannerId);
    f("corvidNativeBannerId", &S::corvidNativeBannerId)("corvidRewardId", &S::corvidRewardId);
    f("corvidAOAId", &S::corvidAOAId)("nativeAdId", &S::nativeAdId);
    f("nativeAdPlacementIdMap", &S::nativeAdPlacementIdMap);
}

ENGINE_REGISTER(QLGameSetting);
