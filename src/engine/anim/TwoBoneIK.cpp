#include "engine/anim/TwoBoneIK.h"

#include <algorithm>

#include "engine/anim/IKRig.h"
#include "engine/content/Fields.h"

namespace engine {

void TwoBoneIK::SetWeight(float weight) { weight_ = std::clamp(weight, 0.0f, 1.0f); }

float TwoBoneIK::EffectiveWeight() const {
    const IKRig* rig = IKRig::Of(*this);
    return rig ? rig->Weight() * weight_ : weight_;
}

void TwoBoneIK::Describe(Fields<TwoBoneIK>& f) {
    f("root", &TwoBoneIK::root)("mid", &TwoBoneIK::mid)("tip", &TwoBoneIK::tip);
    f("target", &TwoBoneIK::target)("hint", &TwoBoneIK::hint);
    f.Property<float>(
        "weight", [](const TwoBoneIK& c) { return c.weight_; }, [](TwoBoneIK& c, float w) { c.SetWeight(w); });
}

ENGINE_REGISTER(TwoBoneIK);

}  // namespace engine
