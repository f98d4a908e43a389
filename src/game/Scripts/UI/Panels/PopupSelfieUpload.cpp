/*
 * Fills the popup with the given picture and like count; the count is kept even when the template
 * has no text to show it in.
 */
#include "Scripts/UI/Panels/PopupSelfieUpload.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

void PopupSelfieUpload::OnAppear(engine::Texture* tex, int likeCount) {
    UIPanel::OnAppear();
    _likeCount = likeCount;
    if (photo) photo->runtimeTexture = tex;
    if (likeText) likeText->SetText(std::to_string(likeCount));
}

void PopupSelfieUpload::Describe(engine::Fields<PopupSelfieUpload>& f) {
    f.Inherit<UIPanel>();
    f("photo", &PopupSelfieUpload::photo)("likeText", &PopupSelfieUpload::likeText);
}

ENGINE_REGISTER(PopupSelfieUpload);
