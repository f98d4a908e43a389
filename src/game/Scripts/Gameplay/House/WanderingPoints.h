#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A set of places a wandering character picks its next goal from.
class WanderingPoints : public QLMonoBehaviour {
public:
    std::vector<engine::Ref<engine::SceneObject>> points;

    // A uniformly drawn point; null when the set is empty.
    engine::SceneObject* GetRandomPoint() const;

    static void Describe(engine::Fields<WanderingPoints>& f);
};
