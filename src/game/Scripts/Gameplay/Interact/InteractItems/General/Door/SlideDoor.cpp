/*
 * Slides one pivot between two local positions, ignoring where the opener stands. Passing no
 * carving value leaves kKeepCarving in force, so the obstacle is untouched.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/SlideDoor.h"

#include "engine/content/Fields.h"

void SlideDoor::OpenInternal(const engine::Vec3&) { MovePivot(pivot.Get(), openLocalPos, kSlideDuration); }

void SlideDoor::CloseInternal() { MovePivot(pivot.Get(), closeLocalPos, kSlideDuration); }

void SlideDoor::Describe(engine::Fields<SlideDoor>& f) {
    f.Inherit<BaseDoor>();
    f("openLocalPos", &SlideDoor::openLocalPos)("closeLocalPos", &SlideDoor::closeLocalPos)("pivot", &SlideDoor::pivot);
}

ENGINE_REGISTER(SlideDoor);
