#pragma once
#include <string>

// Something a reward entry grants: money, stars, a prop, a skin, seeds.
class IReward {
public:
    virtual ~IReward() = default;
    // The content name of the image shown for it.
    virtual const std::string& Icon() const = 0;
    virtual bool CanClaim() const = 0;
    virtual void OnClaimReward(int quantity) = 0;
};
