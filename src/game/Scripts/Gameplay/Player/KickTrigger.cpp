/*
 * Turns a trigger touch into a kick: it looks for a handler on the touched object, judges the
 * horizontal speed, and passes the foot's position and strength to the kickable.
 */
#include "Scripts/Gameplay/Player/KickTrigger.h"

#include "Scripts/Gameplay/Interact/GetKickedHandler.h"
#include "Scripts/Gameplay/Interact/Interfaces/IKickable.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

void KickTrigger::OnTriggerEnter(engine::Collider& other) {
    auto* handler = other.Object().GetComponent<GetKickedHandler>();
    if (!handler || !handler->Kickable) return;
    const engine::Vec3 velocity = getTriggerVelocityDelegate ? getTriggerVelocityDelegate() : engine::Vec3(0);
    // Height is left out, so falling or jumping adds nothing. Squares are compared to avoid a
    // root: x 3 and z 4 give 25, which kicks at threshold 5 (25) but not at 6 (36).
    const float speedSquared = velocity.x * velocity.x + velocity.z * velocity.z;
    if (speedSquared < triggerSpeedThreshold * triggerSpeedThreshold) return;
    handler->Kickable->GetKickedFrom(GetTransform().Position(), strength);
}

void KickTrigger::Describe(engine::Fields<KickTrigger>& f) {
    f("strength", &KickTrigger::strength)("triggerSpeedThreshold", &KickTrigger::triggerSpeedThreshold);
}

ENGINE_REGISTER(KickTrigger);
