#pragma once
#include "Scripts/Utils/Helper/CarriedStateHelper.h"

// The eat hint: follows whether the carried food can be eaten.
class EatableHelper : public CarriedStateHelper {
public:
    static void Describe(engine::Fields<EatableHelper>& f);

protected:
    std::optional<bool> ReadState(IPickable& carried) const override;
};
