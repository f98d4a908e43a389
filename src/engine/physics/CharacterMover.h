#pragma once
#include <cstdint>

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of a character touched something during its last move.
enum class CollisionFlags : uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool Any(CollisionFlags set, CollisionFlags f) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(f)) != 0;
}

// A walking character's upright capsule, moved by code rather than by the simulation: Move slides
// along walls, climbs steps up to `stepOffset`, follows slopes up to `slopeLimit` and stays on the
// ground when walking down. It is a collider like others (triggers report it; bodies bounce off
// it) but ignores triggers and the colliders below its own object. Its object's scale and
// rotation do not change the capsule.
class CharacterMover : public Collider {
public:
    SyncedField<float> radius = 0.5f;
    SyncedField<float> height = 2.0f;
    float stepOffset = 0.3f;
    // Degrees from the horizontal.
    float slopeLimit = 45;
    // The gap kept between the capsule and what it slides along.
    float skinWidth = 0.02f;
    // Moves shorter than this are skipped.
    float minMoveDistance = 0.001f;

    // Moves the object by `motion` (world units), stopping at and sliding along what it meets.
    CollisionFlags Move(const Vec3& motion);
    // Whether the last move ended standing on something.
    bool IsGrounded() const { return grounded_; }
    // The last move's actual displacement over the frame time.
    Vec3 Velocity() const { return velocity_; }
    CollisionFlags Flags() const { return flags_; }

    ColliderShape Shape() const override;
    WorldShape GetWorldShape() const override;
    bool IsCharacter() const override { return true; }
    void OnDisable() override;
    static void Describe(Fields<CharacterMover>& f);

private:
    bool grounded_ = false;
    Vec3 velocity_{0, 0, 0};
    CollisionFlags flags_ = CollisionFlags::None;
};

}  // namespace engine
