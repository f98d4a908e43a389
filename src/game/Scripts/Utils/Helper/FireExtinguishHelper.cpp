/*
 * Casts one ray from the nozzle and puts out the target it finds, reporting whether there was one.
 * The overload without arguments uses the range from content.
 */
#include "Scripts/Utils/Helper/FireExtinguishHelper.h"

#include "Scripts/Gameplay/Interact/Interfaces/IExtinguishable.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

bool FireExtinguishHelper::Extinguish(float castRange) {
    const engine::SceneObject* nozzle = raycastDirection.Get();
    // Written as a negated comparison so that NaN is refused along with zero and negative ranges.
    if (!nozzle || !(castRange > 0)) return false;
    const engine::Transform& t = nozzle->GetTransform();
    const auto hit = engine::Physics::Raycast(t.Position(), t.Forward(), castRange, targetLayer);
    if (!hit || !hit->collider) return false;
    // Only the collider the cast returned is examined, so one that leads to no IExtinguishable
    // ends the attempt.
    IExtinguishable* target = hit->collider->Object().GetComponentInParent<IExtinguishable>();
    if (!target) return false;
    target->GetExtinguished();
    return true;
}

void FireExtinguishHelper::Describe(engine::Fields<FireExtinguishHelper>& f) {
    f("range", &FireExtinguishHelper::range, {0.0f, 1000.0f})("targetLayer", &FireExtinguishHelper::targetLayer)(
        "raycastDirection", &FireExtinguishHelper::raycastDirection);
    // The cast picks the overload without arguments; the bare name would be ambiguous.
    f.Method("Extinguish", static_cast<void (FireExtinguishHelper::*)()>(&FireExtinguishHelper::Extinguish));
}

ENGINE_REGISTER(FireExtinguishHelper);
