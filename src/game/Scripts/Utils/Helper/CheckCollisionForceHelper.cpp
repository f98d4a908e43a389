/*
 * Filters collisions by layer and then by speed, and raises both events for a hit that passes.
 */
#include "Scripts/Utils/Helper/CheckCollisionForceHelper.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"

void CheckCollisionForceHelper::OnCollisionEnter(const engine::Collision& collision) {
    // The collider is needed for the closest point below and rb for the speed, so a hit lacking
    // either is dropped.
    if (!collision.object || !collision.collider || !rb) return;
    if (!Utils::CheckLayerInLayerMask(collisionLayerMask, collision.object->layer)) return;
    // Only the speed of rb counts, not that of the other object. With minVelocity = 1 a speed of
    // 0.9 is dropped and exactly 1 passes.
    if (glm::length(rb->Velocity()) < minVelocity) return;
    onCollide.Invoke(collision);
    onCollideClosest.Invoke(collision.collider->ClosestPoint(GetTransform().Position()));
}

void CheckCollisionForceHelper::Describe(engine::Fields<CheckCollisionForceHelper>& f) {
    f("rb", &CheckCollisionForceHelper::rb)("minVelocity", &CheckCollisionForceHelper::minVelocity);
    f("onCollide", &CheckCollisionForceHelper::onCollide)("onCollideClosest",
                                                          &CheckCollisionForceHelper::onCollideClosest);
    f("collisionLayerMask", &CheckCollisionForceHelper::collisionLayerMask);
}

ENGINE_REGISTER(CheckCollisionForceHelper);
