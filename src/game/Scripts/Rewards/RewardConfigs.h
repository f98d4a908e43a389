#pragma once
#include <string>

#include "Scripts/Data/PropId.h"
#include "Scripts/Rewards/IReward.h"
#include "engine/content/Asset.h"

// Money, paid through the claim effect with its analytics reason.
class MoneyConfig : public engine::Asset, public IReward {
public:
    std::string icon;
    std::string position;

    const std::string& Icon() const override { return icon; }
    bool CanClaim() const override { return true; }
    void OnClaimReward(int quantity) override;

    static void Describe(engine::Fields<MoneyConfig>& f);
};

// Stars, paid through the claim effect.
class StarConfig : public engine::Asset, public IReward {
public:
    std::string icon;

    const std::string& Icon() const override { return icon; }
    bool CanClaim() const override { return true; }
    void OnClaimReward(int quantity) override;

    static void Describe(engine::Fields<StarConfig>& f);
};

// A prop, unlocked once; the quantity does not matter.
class PropConfig : public engine::Asset, public IReward {
public:
    std::string icon;
    PropId id = PropId::CoffeeMachine;

    const std::string& Icon() const override { return icon; }
    bool CanClaim() const override;
    void OnClaimReward(int quantity) override;

    static void Describe(engine::Fields<PropConfig>& f);
};
