#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A two-bone reach constraint (upper arm, forearm, hand towards a target, bending towards a hint)
// blended in by its weight. Poses are not solved headless; the constraint keeps its bones,
// target and weight for the renderer and for game code.
class TwoBoneIK : public Component {
public:
    Ref<SceneObject> root;
    Ref<SceneObject> mid;
    Ref<SceneObject> tip;
    Ref<SceneObject> target;
    Ref<SceneObject> hint;

    float Weight() const { return weight_; }
    // Clamped to [0, 1].
    void SetWeight(float weight);
    // The weight with the rig's applied (the rig this constraint belongs to, if any).
    float EffectiveWeight() const;

    static void Describe(Fields<TwoBoneIK>& f);

private:
    float weight_ = 1;
};

}  // namespace engine
