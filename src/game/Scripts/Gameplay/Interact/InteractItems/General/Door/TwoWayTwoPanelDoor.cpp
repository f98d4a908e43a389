/*
 * Swings two panels together as one door. The opener's side is judged once per opening and applied
 * to both pivots, and the obstacle's carving is tied to the second panel alone. OnPlayerEscape
 * shuts the door and schedules its reopening to the back.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/TwoWayTwoPanelDoor.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

bool TwoWayTwoPanelDoor::OpensToFront(const engine::Vec3& openPos) const {
    // Uses the door object's frame rather than a pivot's, so one answer serves both panels. Local
    // z of 0.5 means front; 0 or -0.5 means back.
    return GetTransform().InverseTransformPoint(openPos).z > 0;
}

void TwoWayTwoPanelDoor::OnStart() {
    if (isOpenOnStart) {
        IsOpen = true;
        // A door that starts open takes the back rotations, set at once without tween or sound.
        if (engine::SceneObject* p = pivot1.Get()) p->GetTransform().SetLocalEulerAngles(openBackLocalRotation1);
        if (engine::SceneObject* p = pivot2.Get()) p->GetTransform().SetLocalEulerAngles(openBackLocalRotation2);
    }
    SetObstacleCarving(isOpenOnStart);
}

void TwoWayTwoPanelDoor::OpenInternal(const engine::Vec3& openPos) {
    const bool front = OpensToFront(openPos);
    // The carving follows the second panel.
    RotatePivot(pivot1.Get(), front ? openFrontLocalRotation1 : openBackLocalRotation1, AnimDuration);
    // Without a second pivot, opening would never turn the carving on, even if the first panel
    // swings.
    RotatePivot(pivot2.Get(), front ? openFrontLocalRotation2 : openBackLocalRotation2, AnimDuration, 1);
}

void TwoWayTwoPanelDoor::CloseInternal() {
    RotatePivot(pivot1.Get(), closeLocalRotation1, AnimDuration);
    // Carving stays on until this panel has finished closing.
    RotatePivot(pivot2.Get(), closeLocalRotation2, AnimDuration, 0);
}

void TwoWayTwoPanelDoor::OnPlayerEscape() {
    // Does nothing if the door is already closed; the reopening is scheduled either way.
    Close();
    engine::Ref<TwoWayTwoPanelDoor> self = this;
    engine::Tweens::DelayedCall(kEscapeReopenDelay,
                                [self] {
                                    // The point one unit behind the door comes back as local z =
                                    // -1 in OpensToFront, so the back rotations are chosen. If the
                                    // door has been opened again during the delay, Open returns
                                    // without effect.
                                    if (self) self->Open(self->GetTransform().TransformPoint(engine::Vec3(0, 0, -1)));
                                })
        .SetUpdate(engine::TweenUpdate::UnscaledTime)
        .SetLink(&Object());
}

void TwoWayTwoPanelDoor::Describe(engine::Fields<TwoWayTwoPanelDoor>& f) {
    f.Inherit<BaseDoor>();
    f("isOpenOnStart", &TwoWayTwoPanelDoor::isOpenOnStart);
    f("pivot1", &TwoWayTwoPanelDoor::pivot1)("openFrontLocalRotation1", &TwoWayTwoPanelDoor::openFrontLocalRotation1);
    f("openBackLocalRotation1", &TwoWayTwoPanelDoor::openBackLocalRotation1);
    f("closeLocalRotation1", &TwoWayTwoPanelDoor::closeLocalRotation1);
    f("pivot2", &TwoWayTwoPanelDoor::pivot2)("openFrontLocalRotation2", &TwoWayTwoPanelDoor::openFrontLocalRotation2);
    f("openBackLocalRotation2", &TwoWayTwoPanelDoor::openBackLocalRotation2);
    f("closeLocalRotation2", &TwoWayTwoPanelDoor::closeLocalRotation2);
    f.Method("OnPlayerEscape", &TwoWayTwoPanelDoor::OnPlayerEscape);
}

ENGINE_REGISTER(TwoWayTwoPanelDoor);
