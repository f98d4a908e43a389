#pragma once
#include <memory>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/SyncedField.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
namespace physics_detail {
struct BodyState;
class BodyBuilder;
}  // namespace physics_detail

// How AddForce and AddTorque act: a force over the step (scaled by mass for Acceleration), or an
// immediate change of momentum (Impulse) or of velocity (VelocityChange, ignoring mass).
ENGINE_ENUM(ForceMode, uint8_t, Force, Acceleration, Impulse, VelocityChange)

// Axes a body may not move along or turn about. Combine with |; content gives a name, a list of
// names or the number.
ENGINE_ENUM(BodyConstraints, uint8_t, None = 0, FreezePositionX = 2, FreezePositionY = 4, FreezePositionZ = 8,
            FreezeRotationX = 16, FreezeRotationY = 32, FreezeRotationZ = 64, FreezePosition = 14, FreezeRotation = 112,
            FreezeAll = 126)

inline BodyConstraints operator|(BodyConstraints a, BodyConstraints b) {
    return static_cast<BodyConstraints>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
inline bool HasConstraint(BodyConstraints set, BodyConstraints c) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(c)) == static_cast<uint8_t>(c);
}

template <class T, class Enable>
struct FieldCodec;
template <>
struct FieldCodec<BodyConstraints, void> {
    static void Read(const Json& v, BodyConstraints& out, LoadContext& ctx);
    static Json Write(BodyConstraints v, SaveContext&);
};

// Makes its object move under the simulation: gravity, forces, contacts. The colliders on its
// object and below it (down to the next body) are its shape. Kinematic bodies are moved by their
// transform or MovePosition and push dynamic ones without being pushed back. Its centre of mass is
// the volume-weighted centre of its colliders.
class RigidBody : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    SyncedField<float> mass = 1.0f;
    // Damping of linear and angular velocity: each fixed step keeps 1 / (1 + drag * dt) of it.
    SyncedField<float> drag = 0.0f;
    SyncedField<float> angularDrag = 0.05f;
    SyncedField<bool> useGravity = true;
    SyncedField<bool> isKinematic = false;
    SyncedField<BodyConstraints> constraints = BodyConstraints::None;

    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    // Radians per second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);
    // Ignored by kinematic bodies; wakes a sleeping one.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point, which also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    // Moves the body to the pose at the next step: a kinematic body sweeps there and pushes what it
    // meets; a dynamic one is placed there.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    // The object's pose as the simulation has it.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 WorldCenterOfMass() const;
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<RigidBody>& f);

private:
    friend class PhysicsWorld;
    friend class physics_detail::BodyBuilder;
    std::unique_ptr<physics_detail::BodyState> state_;
};

}  // namespace engine
