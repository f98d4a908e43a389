#pragma once
#include "Scripts/Utils/Helper/CarriedStateHelper.h"

// The switch hint: follows whether the carried device is on.
class ToggleableCarryingHelper : public CarriedStateHelper {
public:
    static void Describe(engine::Fields<ToggleableCarryingHelper>& f);

protected:
    std::optional<bool> ReadState(IPickable& carried) const override;
};
