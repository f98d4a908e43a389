#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

// A fish that swims to the points its tank gives it: straight ahead, climbing or sinking, while
// the goal lies ahead; a slow flat turn while it lies to the side or behind; a short levelling
// turn when it arrives.
class Fish : public QLMonoBehaviour {
public:
    float swimSpeed = 0.15f;        // metres a second with the goal ahead
    float rotateSwimSpeed = 0.05f;  // metres a second while turning towards a goal to the side or behind
    float rotateSpeed = 3;          // how fast the heading blends towards the goal, per second
    float stopDistance = 0.03f;     // the goal counts as reached this close

    // Stops the running swim (and a levelling turn) and swims to the position.
    void MoveTo(const engine::Vec3& position);
    void MoveTo(const engine::Transform& target);
    void StopMoving();
    void SetPosition(const engine::Vec3& position);
    // True from the start of a swim until the fish has levelled out at its goal.
    bool IsMoving() const { return _isMoving; }

    // One frame of steering towards the goal over dt seconds: the new heading and speed. A goal
    // straight behind turns the fish to its right, where blending the two opposite headings
    // would keep it swimming away (or leave no heading at all).
    struct Steering {
        engine::Vec3 heading;
        float speed = 0;
    };
    Steering Steer(const engine::Vec3& goal, float dt) const;

    void OnDisable() override;
    static void Describe(engine::Fields<Fish>& f);

private:
    engine::Routine Swim(engine::Vec3 goal);
    void Level();
    void Halt();

    bool _isMoving = false;
    engine::RoutineHandle _swimRoutine;
    engine::Tween _levelTween;
};
