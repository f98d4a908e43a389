#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Math.h"

// A place in the house where a character does an activity. Its own position is where the
// character walks to (and where some activities put it back when they end); MainPoint is the
// exact pose it takes while it performs (seated, lying).
class NpcActionPoint : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> MainPoint;

    // The point's own rotation turned half round about the vertical: the facing of a character
    // that gets up and steps away.
    engine::Vec3 GetExitActionRot() const;
    // MainPoint's transform, or the point's own when MainPoint is not set.
    engine::Transform& MainTransform() const;

    static void Describe(engine::Fields<NpcActionPoint>& f);
};
