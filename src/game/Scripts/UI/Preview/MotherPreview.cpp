/*
 * Runs the skin controller's Init at each enabling and plays numbered pose clips on request.
 */
#include "Scripts/UI/Preview/MotherPreview.h"

#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "engine/content/Fields.h"

void MotherPreview::OnEnable() {
    if (skinController) skinController->Init();
}

void MotherPreview::ChangePose(int index) {
    engine::ClipTransition pose;
    // The poses are keyed by number, not by position; an unknown number leaves the current
    // animation playing.
    if (!clipPlayer || !poseAnims.TryGetValue(index, pose)) return;
    clipPlayer->Layer(0).Play(pose);
}

void MotherPreview::Describe(engine::Fields<MotherPreview>& f) {
    using M = MotherPreview;
    f("skinController", &M::skinController)("clipPlayer", &M::clipPlayer)("poseAnims", &M::poseAnims);
}

ENGINE_REGISTER(MotherPreview);
