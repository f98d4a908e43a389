/*
 * Turns one pivot between two fixed local rotations, ignoring where the opener stands. The
 * obstacle starts carving when opening completes and stops when closing completes.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/OneWayDoor.h"

#include "engine/content/Fields.h"

void OneWayDoor::OpenInternal(const engine::Vec3&) { RotatePivot(pivot.Get(), openLocalRotation, AnimDuration, 1); }

void OneWayDoor::CloseInternal() { RotatePivot(pivot.Get(), closeLocalRotation, AnimDuration, 0); }

void OneWayDoor::Describe(engine::Fields<OneWayDoor>& f) {
    f.Inherit<BaseDoor>();
    f("pivot", &OneWayDoor::pivot)("openLocalRotation", &OneWayDoor::openLocalRotation);
    f("closeLocalRotation", &OneWayDoor::closeLocalRotation);
}

ENGINE_REGISTER(OneWayDoor);
