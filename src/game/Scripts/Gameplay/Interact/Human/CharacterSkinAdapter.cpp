/*
 * Keeps one object's active state in step with a set of meshes, working it out on enabling and
 * again at each onSkinChanged.
 */
#include "Scripts/Gameplay/Interact/Human/CharacterSkinAdapter.h"

#include <algorithm>

#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "engine/content/Fields.h"

void CharacterSkinAdapter::OnEnable() {
    if (CharacterSkinController* controller = skinController.Get()) {
        ListenWhileEnabled(controller->onSkinChanged, &CharacterSkinAdapter::Adapt);
    }
    // Skin changes raised while this was disabled went unheard, so the state is worked out afresh
    // on enabling.
    Adapt();
}

void CharacterSkinAdapter::Adapt() {
    engine::SceneObject* target = targetObj.Get();
    if (!target) return;
    // An empty enableWith gives false, which hides the target; null entries are skipped.
    const bool shown = std::any_of(enableWith.begin(), enableWith.end(),
                                   [](const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); });
    target->SetActive(shown);
}

void CharacterSkinAdapter::Describe(engine::Fields<CharacterSkinAdapter>& f) {
    f("skinController", &CharacterSkinAdapter::skinController)("targetObj", &CharacterSkinAdapter::targetObj);
    f("enableWith", &CharacterSkinAdapter::enableWith);
}

ENGINE_REGISTER(CharacterSkinAdapter);
