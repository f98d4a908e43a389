/*
 * Stages one character at a time in front of a shared preview camera. TogglePreview switches the
 * camera and the models' container together, then places the camera and leaves one model active.
 * PreviewTexture hands out the render target that camera draws into.
 */
#include "Scripts/UI/Preview/CharacterPreviewController.h"

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Utils/Layer.h"
#include "engine/content/Fields.h"
#include "engine/render/Camera.h"

void CharacterPreviewController::TogglePreview(bool isEnable, CharacterId characterId) {
    if (previewCamera) previewCamera->SetActive(isEnable);
    if (previewCharactersContainer) previewCharactersContainer->SetActive(isEnable);
    // The models keep their own active flags when switched off; the next switch-on resets them.
    if (!isEnable) return;
    engine::SceneObject* point = nullptr;
    // A missing or empty entry falls back to the default point; without that either, the camera
    // stays where it was.
    if (!previewCameraPoints.TryGetValue(characterId, point) || !point) point = defaultCameraPoint.Get();
    if (previewCamera && point) {
        const engine::Transform& at = point->GetTransform();
        previewCamera->GetTransform().SetPositionAndRotation(at.Position(), at.Rotation());
    }
    // Hiding all of them first means a character without a model gives an empty stage, not the
    // previous character.
    for (const auto& [id, model] : previewCharacters) {
        if (model) model->SetActive(false);
    }
    engine::SceneObject* model = nullptr;
    if (previewCharacters.TryGetValue(characterId, model) && model) {
        model->SetActive(true);
        Utils::SetLayerRecursively(model, Layer::Preview());
    }
}

engine::RenderTarget* CharacterPreviewController::PreviewTexture() const {
    const engine::Camera* camera = previewCamera ? previewCamera->GetComponent<engine::Camera>() : nullptr;
    return camera ? camera->targetTexture : nullptr;
}

void CharacterPreviewController::Describe(engine::Fields<CharacterPreviewController>& f) {
    using C = CharacterPreviewController;
    f("previewCamera", &C::previewCamera)("previewCharactersContainer", &C::previewCharactersContainer);
    f("previewCharacters", &C::previewCharacters)("previewCameraPoints", &C::previewCameraPoints);
    f("defaultCameraPoint", &C::defaultCameraPoint);
}

ENGINE_REGISTER(CharacterPreviewController);
