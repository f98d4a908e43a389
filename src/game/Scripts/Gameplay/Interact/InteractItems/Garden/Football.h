#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IKickable.h"
#include "engine/content/SceneEvent.h"

class QuestStepConfig;
namespace engine {
class RigidBody;
}

// The ball on the lawn: using it or running into it kicks it away, level along the ground.
class Football : public QLMonoBehaviour, public IKickable {
public:
    engine::Ref<engine::RigidBody> rb;
    float defaultStrength = 3;
    engine::Ref<engine::Outline> highlight;
    QuestStepConfig* kickStep = nullptr;
    engine::SceneEvent<> onGetKicked;

    engine::SceneObject* Context() override { return &Object(); }
    void Interact(InteractData* interactData) override;
    bool CanInteract(InteractData*) override { return true; }
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    // Away from the source, at the ball's height replaced by the source's.
    void GetKickedFrom(const engine::Vec3& sourcePosition, float strength) override;
    // Towards the target, level with it.
    void GetKickedTo(const engine::Vec3& targetPosition, float strength) override;
    // An impulse of direction x strength; completes the kick step and raises onGetKicked.
    void GetKickedAlong(const engine::Vec3& direction, float strength) override;
    void ResetVelocity();

    static void Describe(engine::Fields<Football>& f);
};
