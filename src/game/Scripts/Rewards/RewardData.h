#pragma once
#include "Scripts/Rewards/IReward.h"

namespace engine {
template <class T>
class Fields;
}

// One reward entry: what and how many.
struct RewardData {
    IReward* reward = nullptr;
    int quantity = 0;

    void OnClaimReward() const {
        if (reward) reward->OnClaimReward(quantity);
    }

    static void Describe(engine::Fields<RewardData>& f);
};
