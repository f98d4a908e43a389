#include "Scripts/Gameplay/Interact/InteractItems/General/Door/OpenDoorOnTrigger.h"

#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

bool OpenDoorOnTrigger::TryOpen(engine::Collider& other) {
    BaseDoor* door = other.Object().GetComponentInParent<BaseDoor>();
    if (door) door->Open(GetTransform().Position());
    return door != nullptr;
}

void OpenDoorOnTrigger::OnTriggerEnter(engine::Collider& other) {
    TryOpen(other);
    _triggerStayTime = 0;
}

void OpenDoorOnTrigger::OnTriggerStay(engine::Collider& other) {
    // Only a door's colliders count the time; a wall touched beside it does not.
    if (!other.Object().GetComponentInParent<BaseDoor>()) return;
    _triggerStayTime += engine::Time::FixedDeltaTime();
    // A hair of slack, so fifteen steps of 0.02 s make 0.3 s whatever the rounding.
    if (_triggerStayTime + 1e-4f < TriggerCooldown) return;
    TryOpen(other);
    _triggerStayTime = 0;
}

void OpenDoorOnTrigger::Describe(engine::Fields<OpenDoorOnTrigger>&) {}

ENGINE_REGISTER(OpenDoorOnTrigger);
