#pragma once
#include <vector>

#include "engine/content/Asset.h"

class SelfiePoseConfig;

// The stars a selfie earns once it reaches a like count.
struct LikeStarBonusData {
    int likeRequire = 0;
    int starReward = 0;

    static void Describe(engine::Fields<LikeStarBonusData>& f);
};

// Selfie balance: the poses, free selfies a day, stars per selfie and the like milestones.
class SelfieConfig : public engine::Asset {
public:
    // In the order of the selfie popup's pose buttons.
    std::vector<SelfiePoseConfig*> poses;
    // In increasing likeRequire.
    std::vector<LikeStarBonusData> bonusSteps;
    int maxDailyFreeShoot = 0;
    int starRewardPerSelfie = 0;

    static void Describe(engine::Fields<SelfieConfig>& f);
};
