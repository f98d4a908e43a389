/*
 * Puts one character and one item on their preview stages at the first update and shows the
 * cameras' render targets in the UI images.
 */
#include "Scripts/UI/Preview/PreviewShowcase.h"

#include "Scripts/UI/Preview/CharacterPreviewController.h"
#include "Scripts/UI/Preview/PreviewController.h"
#include "engine/content/Fields.h"
#include "engine/render/RenderTarget.h"

void PreviewShowcase::OnUpdate() {
    // Runs once, in an update and not at start: PreviewController's OnStart calls StopPreview,
    // which would clear an item staged before it.
    if (_started) return;
    _started = true;
    if (CharacterPreviewController* stand = CharacterPreviewController::TryInstance()) {
        stand->TogglePreview(true, characterId);
        if (characterImage) characterImage->runtimeTexture = stand->PreviewTexture();
    }
    // Independent of the character part above: either is skipped alone when its controller is
    // absent.
    if (item && PreviewController::HasInstance()) {
        PreviewController* stage = PreviewController::Instance();
        stage->Preview(item.Get(), itemEulerAngles);
        if (itemImage && stage->previewCam) itemImage->runtimeTexture = stage->previewCam->targetTexture;
    }
}

void PreviewShowcase::Describe(engine::Fields<PreviewShowcase>& f) {
    using P = PreviewShowcase;
    f("characterId", &P::characterId)("characterImage", &P::characterImage)("item", &P::item);
    f("itemEulerAngles", &P::itemEulerAngles)("itemImage", &P::itemImage);
}

ENGINE_REGISTER(PreviewShowcase);
