/*
 * Runs the skin controller's Init each time the model is enabled, not just once; without a
 * controller it does nothing.
 */
#include "Scripts/UI/Preview/BabyPreview.h"

#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "engine/content/Fields.h"

void BabyPreview::OnEnable() {
    if (skinController) skinController->Init();
}

void BabyPreview::Describe(engine::Fields<BabyPreview>& f) { f("skinController", &BabyPreview::skinController); }

ENGINE_REGISTER(BabyPreview);
