#pragma once
#include <vector>

#include "engine/anim/TwoBoneIK.h"

namespace engine {

// A group of constraints switched together by one weight.
class IKRig : public Component {
public:
    std::vector<Ref<TwoBoneIK>> constraints;

    float Weight() const { return weight_; }
    void SetWeight(float weight);
    // The rig in this object or its parents that lists the constraint, or null.
    static const IKRig* Of(const TwoBoneIK& constraint);

    static void Describe(Fields<IKRig>& f);

private:
    float weight_ = 1;
};

}  // namespace engine
