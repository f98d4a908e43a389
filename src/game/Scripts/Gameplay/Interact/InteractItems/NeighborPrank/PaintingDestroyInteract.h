#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/BaseNeighborPrankInteractable.h"

namespace engine {
class Renderer;
}

// The neighbours' painting: the player sprays graffiti on it with a brush. The graffiti fades in
// halfway through the clip and is gone again behind the fade.
class PaintingDestroyInteract : public BaseNeighborPrankInteractable {
public:
    static constexpr float kGraffitiFadeTime = 0.3f;

    engine::ClipTransition drawAnim;
    engine::SceneObject* brushTemplate = nullptr;
    engine::Ref<engine::SceneObject> playerAnimTrans;
    engine::Ref<engine::Renderer> graffiti;

    Cutscene GetCutscene() const override { return Cutscene::PaintingDestroy; }
    void OnStartCutScene() override;

    static void Describe(engine::Fields<PaintingDestroyInteract>& f);

protected:
    void Interact() override;
};
