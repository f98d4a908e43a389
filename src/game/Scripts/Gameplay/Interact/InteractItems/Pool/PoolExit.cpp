/*
 * Works out where a swimmer lands on leaving the pool.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Pool/PoolExit.h"

#include "engine/content/Fields.h"

engine::Vec3 PoolExit::LandingPoint(const engine::Vec3& swimmerPosition) const {
    // With MoveRange (1, 5, 2), a swimmer at (3, -1, 4) and the exit at height 0.5, the result is
    // (4, 0.5, 6); MoveRange.y is ignored.
    return {swimmerPosition.x + MoveRange.x, GetTransform().Position().y, swimmerPosition.z + MoveRange.z};
}

void PoolExit::Describe(engine::Fields<PoolExit>& f) { f("MoveRange", &PoolExit::MoveRange); }

ENGINE_REGISTER(PoolExit);
