/*
 * A plain data asset: public fields with built-in starting values and no logic, made known to the
 * engine by name through Describe.
 */
#pragma once
#include <string>

#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/content/Asset.h"

// The application's identity and the ad-unit ids of the ad networks.
class QLGameSetting : public engine::Asset {
public:
    std::string gameName = "Prototype";
    std::string gameIcon;
    std::string packageName = "com.quorlin.prototype";
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    int testVersion = 0;
    std::string appstoreId;
    std::string corvidAndroidId;
    std::string aoaId;
    std::string interId;
    std::string rewardId;
    std::string bannerId;
    std::string corvidNativeBannerId;
    std::string corvidRewardId;
    std::string corvidAOAId;
    std::string nativeAdId;
    SerializedDictionary<std::string, std::string> nativeAdPlacementIdMap;

    // A field added above needs an entry here as well, or the engine does not learn of it by name.
    static void Describe(engine::Fields<QLGameSetting>& f);
};
