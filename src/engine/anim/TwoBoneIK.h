#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A two-bone reach constraint (upper arm, forearm, hand towards a target, bending towards a hint)
// blended in by its weight. Solved every frame after the animators and clip players, while its
// effective weight is above 0.
class TwoBoneIK : public Component {
public:
    Ref<SceneObject> root;
    Ref<SceneObject> mid;
    Ref<SceneObject> tip;
    Ref<SceneObject> target;
    Ref<SceneObject> hint;
    // Paths under this object ("Root/RightShoulder/RightUpperArm") that fill root, mid and tip on
    // enable while those are empty: the bones of an imported model, which content cannot name by id.
    std::string rootPath;
    std::string midPath;
    std::string tipPath;

    float Weight() const { return weight_; }
    // Clamped to [0, 1].
    void SetWeight(float weight);
    // The weight with the rig's applied (the rig this constraint belongs to, if any).
    float EffectiveWeight() const;
    // Turns the root and mid bones so the tip reaches for the target (as far as the bones reach),
    // by the effective weight. Does nothing while a bone or the target is missing.
    void Solve();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<TwoBoneIK>& f);

private:
    float weight_ = 1;
};

}  // namespace engine
