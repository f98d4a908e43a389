#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class ClipPlayer;
}

// An animal of the garden that walks between a fixed set of points, pausing at each; it takes no
// part in the game.
class WanderingAnimal : public QLMonoBehaviour {
public:
    // A point this close to the animal is where it already stands, never a goal.
    static constexpr float kMinWanderDistance = 0.1f;

    engine::Ref<engine::ClipPlayer> clipPlayer;
    engine::ClipTransition walkAnim;
    engine::ClipTransition idleAnim;
    engine::Ref<engine::SceneObject> model;  // what moves and turns
    std::vector<engine::Ref<engine::SceneObject>> wanderingPoints;
    float speed = 0.6f;  // metres a second

    // The point it walks to or last reached; null before the first walk.
    engine::SceneObject* CurrentWanderingPoint() const { return _currentWanderingPoint.Get(); }
    // A point drawn uniformly among those farther than kMinWanderDistance from the model; null
    // when none is.
    engine::SceneObject* PickWanderingPoint();

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(engine::Fields<WanderingAnimal>& f);

private:
    engine::Routine Wander();
    void Play(const engine::ClipTransition& clip);

    engine::Ref<engine::SceneObject> _currentWanderingPoint;
    engine::Tween _move;
    engine::Random _random;
};
