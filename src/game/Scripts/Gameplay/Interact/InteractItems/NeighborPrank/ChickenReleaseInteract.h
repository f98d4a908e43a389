#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"
#include "engine/core/Math.h"

// The chicken coop: the player opens its door and the hens run out at the neighbour. No prop;
// the door shuts again behind the fade.
class ChickenReleaseInteract : public BaseNeighborPrankInteractable {
public:
    static constexpr float kDoorTime = 0.3f;

    engine::ClipTransition openAnim;
    engine::Ref<engine::SceneObject> playerAnimTrans;
    engine::Ref<engine::SceneObject> doorPivot;
    // The door's local angles when open, in degrees.
    engine::Vec3 doorOpenRot{0, 0, 0};

    Cutscene GetCutscene() const override { return Cutscene::ChickenRelease; }
    void OnStartCutScene() override;

    static void Describe(engine::Fields<ChickenReleaseInteract>& f);

protected:
    void Interact() override;

private:
    engine::Routine OpenRoutine();
};
