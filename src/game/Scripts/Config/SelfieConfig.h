#pragma once
#include <vector>

#include "engine/content/Asset.h"

// The stars a selfie earns once it reaches a like count.
struct LikeStarBonusData {
    int likeRequire = 0;
    int starReward = 0;

    static void Describe(engine::Fields<LikeStarBonusData>& f);
};

// Selfie balance: free selfies a day, stars per selfie and the like milestones.
class SelfieConfig : public engine::Asset {
public:
    // In increasing likeRequire.
    std::vector<LikeStarBonusData> bonusSteps;
    int maxDailyFreeShoot = 0;
    int starRewardPerSelfie = 0;

    static void Describe(engine::Fields<SelfieConfig>& f);
};
