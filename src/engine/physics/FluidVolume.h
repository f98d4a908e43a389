#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;
class RigidBody;

// How a body floats in a FluidVolume: the water it displaces when wholly under, and the points
// the lift acts on. One point (or none: the centre of mass) floats it upright as it is; several
// points spread the lift over the body, so a raft or a ball floats level and rocks back.
class FloatingBody : public Component {
public:
    // Cubic metres of fluid displaced when the whole body is under the surface.
    float volume = 0.1f;
    // The depth over which a point goes from dry to wholly under, centred on the surface.
    float height = 0.5f;
    // Points in the body's object space; empty: its centre of mass.
    std::vector<Vec3> points;

    static void Describe(Fields<FloatingBody>& f);
};

// A body of water (or any fluid) on a trigger collider: every dynamic body inside is lifted by the
// fluid it displaces below the surface (the top of the trigger) and slowed by the fluid's drag.
// A body without a FloatingBody floats as one half as dense as the fluid, from its centre of mass.
class FluidVolume : public Component {
public:
    // Kilograms per cubic metre (water: 1000).
    float density = 1000;
    // Velocity lost per second wholly under, as a fraction (1: an e-fold in a second or so).
    float drag = 1;
    float angularDrag = 1;

    // The surface's height: the top of the trigger collider on this object (its own height
    // when there is none).
    float SurfaceHeight() const;
    // How far under a world point lies, from 0 (dry) to 1 (wholly under), for a body's `height`.
    float SubmergedFraction(const Vec3& point, float height) const;
    // The bodies inside now.
    int BodyCount() const { return static_cast<int>(inside_.size()); }
    bool Contains(const RigidBody& body) const;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnFixedUpdate() override;
    void OnDisable() override { inside_.clear(); }
    static void Describe(Fields<FluidVolume>& f);

private:
    struct Inside {
        Ref<RigidBody> body;
        // A body touches with each of its colliders; it is inside while one of them is.
        int colliders = 0;
    };
    void Float(RigidBody& body) const;

    std::vector<Inside> inside_;
};

}  // namespace engine
