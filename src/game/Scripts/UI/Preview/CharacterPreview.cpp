/*
 * Calls the skin controller's Init on every enabling, so hiding and showing the model repeats the
 * set-up; without a controller nothing happens.
 */
#include "Scripts/UI/Preview/CharacterPreview.h"

#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "engine/content/Fields.h"

void CharacterPreview::OnEnable() {
    if (skinController) skinController->Init();
}

void CharacterPreview::Describe(engine::Fields<CharacterPreview>& f) {
    f("skinController", &CharacterPreview::skinController);
}

ENGINE_REGISTER(CharacterPreview);
