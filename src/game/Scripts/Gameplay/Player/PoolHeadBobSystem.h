#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/Curve.h"
#include "engine/routine/Routine.h"

namespace engine {
class RigidBody;
}
class Sfx3D;

// The swimmer's camera on its holder: a dip into the water along a curve when she jumps in, then
// a gentle bob around the rest position while she floats still, easing back to rest while she
// swims.
class PoolHeadBobSystem : public QLMonoBehaviour {
public:
    // The swimmer's body, whose horizontal speed stops the bob.
    engine::Ref<engine::RigidBody> rgBody;
    float amountY = 0.002f;
    float amountX = 0.002f;
    float frequency = 10;
    float smooth = 10;
    // Seconds of the entry dip.
    float enterPoolTime = 1.5f;
    // The holder's height over the dip, as a factor of its height, over [0, 1].
    engine::Curve poolEnterHeadBobCurve;
    // The water's loop while swimming, and the jump's splash.
    engine::Ref<Sfx3D> waterPoolSound;
    engine::Ref<Sfx3D> jumpInPoolSound;

    // At or below this horizontal speed (metres a second) the swimmer floats still and bobs.
    static constexpr float kStillSpeed = 0.1f;

    // The dip (when the holder is active), then the bob; the water's loop in any case.
    void EnterPool();
    // Stops the dip and the bob and the water's loop.
    void ExitPool();
    void ToggleUpdating(bool isUpdate) { _isUpdating = isUpdate; }
    bool IsUpdating() const { return _isUpdating; }
    bool IsDipping() const { return engine::IsRoutineRunning(_getInPoolCrt); }
    // The holder's local position at start, which the bob settles back to.
    engine::Vec3 StartPos() const { return _startPos; }

    void OnStart() override;
    void OnUpdate() override;
    static void Describe(engine::Fields<PoolHeadBobSystem>& f);

private:
    engine::Routine GetInPool();
    void Bob();

    engine::Vec3 _startPos{0, 0, 0};
    bool _isUpdating = false;
    engine::RoutineHandle _getInPoolCrt;
};
