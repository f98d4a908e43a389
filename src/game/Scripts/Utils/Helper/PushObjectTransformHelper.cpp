/*
 * Places an object by its handle, or by its own position when no handle is set.
 */
#include "Scripts/Utils/Helper/PushObjectTransformHelper.h"

#include "engine/content/Fields.h"

void PushObjectTransformHelper::MatchContact(const engine::Vec3& contact, const engine::Vec3& forward) {
    engine::Transform& t = GetTransform();
    // Turning comes first because it swings the handle, whose position is read next.
    t.SetForward(forward);
    const engine::Vec3 handle = handlePoint ? handlePoint->GetTransform().Position() : t.Position();
    // Object at x 2, handle at 3 and contact at 10 give 9, which puts the handle at 10.
    engine::Vec3 p = t.Position() - handle + contact;
    p.y = 0;
    t.SetPosition(p + t.Forward() * offset.y + t.Right() * offset.x);
}

void PushObjectTransformHelper::Describe(engine::Fields<PushObjectTransformHelper>& f) {
    f("handlePoint", &PushObjectTransformHelper::handlePoint)("offset", &PushObjectTransformHelper::offset);
}

ENGINE_REGISTER(PushObjectTransformHelper);
