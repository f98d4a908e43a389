#pragma once
#include "engine/runtime/ActiveSet.h"
#include "engine/runtime/Runtime.h"

namespace engine {

class Animator;
class ClipPlayer;
class Skeleton2D;
class TwoBoneIK;

// Advances every enabled animator, clip player and 2D skeleton once a frame, after OnUpdate and
// the routines, so parameters set during the frame take effect in it; then solves the two-bone
// reach constraints over the poses they left.
class AnimationSystem : public RuntimeSystem {
public:
    static constexpr int kOrder = 100;
    // The runtime's animation system (made on first use).
    static AnimationSystem& Get();
    // The runtime's animation system, or null when there is none (or no runtime).
    static AnimationSystem* Find();

    void AfterUpdate() override;

    ActiveSet<Animator> animators;
    ActiveSet<ClipPlayer> players;
    ActiveSet<Skeleton2D> skeletons;
    ActiveSet<TwoBoneIK> iks;
};

}  // namespace engine
