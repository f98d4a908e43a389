#pragma once
#include <functional>

// Can be harvested for money.
class IHarvestable {
public:
    virtual ~IHarvestable() = default;
    virtual void GetHarvested(std::function<void(int)> onEarn) = 0;
};
