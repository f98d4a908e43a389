/*
 * Swings one pivot to the front or back rotation, chosen by the opener's side at the moment of
 * opening. Closing has a single target whichever way it swung.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/TwoWayDoor.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

bool TwoWayDoor::OpensToFront(const engine::Vec3& openPos) const {
    const engine::SceneObject* p = pivot.Get();
    // Measured in the pivot's own frame, which turns with the door. Local z of exactly 0, or no
    // pivot, gives the back rotation.
    return p && p->GetTransform().InverseTransformPoint(openPos).z > 0;
}

void TwoWayDoor::OnStart() {
    if (isOpenOnStart) {
        IsOpen = true;
        // Sets the pose directly, with no tween or sound, always to the front rotation.
        if (engine::SceneObject* p = pivot.Get()) p->GetTransform().SetLocalEulerAngles(openFrontLocalRotation);
    }
    SetObstacleCarving(isOpenOnStart);
}

void TwoWayDoor::OpenInternal(const engine::Vec3& openPos) {
    RotatePivot(pivot.Get(), OpensToFront(openPos) ? openFrontLocalRotation : openBackLocalRotation, AnimDuration, 1);
}

void TwoWayDoor::CloseInternal() { RotatePivot(pivot.Get(), closeLocalRotation, AnimDuration, 0); }

void TwoWayDoor::Describe(engine::Fields<TwoWayDoor>& f) {
    f.Inherit<BaseDoor>();
    f("pivot", &TwoWayDoor::pivot)("openFrontLocalRotation", &TwoWayDoor::openFrontLocalRotation);
    f("openBackLocalRotation", &TwoWayDoor::openBackLocalRotation)("closeLocalRotation", &TwoWayDoor::closeLocalRotation);
    f("isOpenOnStart", &TwoWayDoor::isOpenOnStart);
}

ENGINE_REGISTER(TwoWayDoor);
