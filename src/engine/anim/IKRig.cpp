/*
 * Keeps a clamped weight for a group of constraints and finds the rig that a constraint belongs
 * to.
 */
#include "engine/anim/IKRig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace engine {

void IKRig::SetWeight(float weight) { weight_ = std::clamp(weight, 0.0f, 1.0f); }

// Searches upwards from the constraint's own object, so the nearest rig that lists it wins.
const IKRig* IKRig::Of(const TwoBoneIK& constraint) {
    for (const SceneObject* o = &constraint.Object(); o; o = o->Parent()) {
        for (const IKRig* rig : o->GetComponents<IKRig>()) {
            for (const auto& c : rig->constraints) {
                if (c.Get() == &constraint) return rig;
            }
        }
    }
    return nullptr;
}

void IKRig::Describe(Fields<IKRig>& f) {
    f("constraints", &IKRig::constraints);
    // Setting goes through SetWeight, so values are clamped to 0 to 1.
    f.Property<float>(
        "weight", [](const IKRig& r) { return r.weight_; }, [](IKRig& r, float w) { r.SetWeight(w); });
}

ENGINE_REGISTER(IKRig);

}  // namespace engine
