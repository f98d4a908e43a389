#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class FluidVolume;
}  // namespace engine
class PlayerAnimation;
class PlayerInteract;
class PlayerModelController;
class PlayerMovement;
class PlayerMovementBase;
class PlayerRigidBodyMovement;
class PoolExit;
class PoolSurface;

// Swaps the mother's walking for swimming when she steps into the pool's water and back when she
// touches one of its exits: the hand (and what it holds) leave the first-person layer while she
// swims, the swimming pose and the splash go with the entry, and the exit lifts her onto the deck
// in a short tween with the HUD and the controls away meanwhile.
class MovementSwitcher : public QLMonoBehaviour {
public:
    engine::Ref<PlayerMovement> playerMovement;
    engine::Ref<PlayerRigidBodyMovement> rigidBodyMovement;
    engine::Ref<PlayerModelController> modelController;
    engine::Ref<PlayerInteract> playerInteract;
    engine::Ref<PlayerAnimation> playerAnimation;

    // After an entry, exits are ignored this long.
    static constexpr float kGetInPoolTime = 0.5f;
    // The climb out onto the deck.
    static constexpr float kGetOutOfPoolTime = 0.6f;

    // Whether she swims now (the hands put newly picked items on the Default layer then).
    bool IsPoolMovement() const;
    PlayerMovementBase* CurrentMovement() const { return _currentMovement.Get(); }
    engine::FluidVolume* CurrentFluid() const { return _currentFluid.Get(); }
    bool IsGettingInPool() const { return _isGettingInPool; }
    bool IsGettingOutOfPool() const { return _isGettingOutOfPool; }

    // Takes the parts from the same object or below when the content leaves them empty.
    void OnCreate() override;
    void OnStart() override;
    // The water starts swimming, an exit ends it.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
    static void Describe(engine::Fields<MovementSwitcher>& f);

private:
    void GetInPool(PoolSurface& surface);
    void GetOutOfPool(const PoolExit& exit);
    void FinishGettingOut();

    engine::Ref<engine::FluidVolume> _currentFluid;
    bool _isGettingInPool = false;
    bool _isGettingOutOfPool = false;
    engine::Ref<PlayerMovementBase> _currentMovement;
    engine::RoutineHandle _getInPoolDelay;
    engine::Tween _getOutTween;
};
