/*
 * Asks the player to confirm or close, with an optional picture of the character. OnAppear stores
 * the two callbacks; Confirm and Close each take their own, drop the other, close the panel and
 * only then call it, so one showing runs at most one of them. The preview is turned on at show and
 * off in OnDisappear.
 */
#include "Scripts/UI/Panels/PopupChangeClothes.h"

#include <utility>

#include "Scripts/UI/Preview/CharacterPreviewController.h"
#include "engine/content/Fields.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UiTexture.h"

void PopupChangeClothes::OnAppear(CharacterId characterId, std::function<void()> onConfirm,
                                  std::function<void()> onClose) {
    OnAppear(characterId, std::move(onConfirm), std::move(onClose), false);
}

void PopupChangeClothes::OnAppear(CharacterId characterId, std::function<void()> onConfirm,
                                  std::function<void()> onClose, bool isPreview) {
    UIPanel::OnAppear();
    _characterId = characterId;
    _onConfirm = std::move(onConfirm);
    _onClose = std::move(onClose);
    _isPreview = isPreview;
    // Set on every show, so an area left on by an earlier preview is hidden again.
    if (previewArea) previewArea->SetActive(isPreview);
    if (!isPreview) return;
    CharacterPreviewController* preview = CharacterPreviewController::TryInstance();
    if (!preview) return;
    preview->TogglePreview(true, characterId);
    engine::UiTexture* picture = previewArea ? previewArea->GetComponentInChildren<engine::UiTexture>() : nullptr;
    if (picture) picture->runtimeTexture = preview->PreviewTexture();
}

void PopupChangeClothes::OnDisappear() {
    UIPanel::OnDisappear();
    if (!_isPreview) return;
    // Cleared here so that a further OnDisappear does not turn the preview off twice.
    _isPreview = false;
    if (CharacterPreviewController* preview = CharacterPreviewController::TryInstance())
        preview->TogglePreview(false, _characterId);
}

void PopupChangeClothes::Confirm() {
    // Taken first, so the callback runs once and closing runs no other.
    std::function<void()> confirmed = std::exchange(_onConfirm, {});
    _onClose = {};
    UIPanel::Close();
    // The callback comes last and from a local, so it may open this popup again and set new
    // callbacks without losing them.
    if (confirmed) confirmed();
}

void PopupChangeClothes::Close() {
    std::function<void()> closed = std::exchange(_onClose, {});
    _onConfirm = {};
    UIPanel::Close();
    if (closed) closed();
}

void PopupChangeClothes::Describe(engine::Fields<PopupChangeClothes>& f) {
    f.Inherit<UIPanel>();
    f("previewArea", &PopupChangeClothes::previewArea);
    f.Method("Confirm", &PopupChangeClothes::Confirm);
}

ENGINE_REGISTER(PopupChangeClothes);
