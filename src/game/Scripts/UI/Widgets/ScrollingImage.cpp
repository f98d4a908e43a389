/*
 * Creates a private material, seeded with the image's texture, and copies its texture offset into
 * the image's uvRect on each update.
 */
#include "Scripts/UI/Widgets/ScrollingImage.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void ScrollingImage::OnCreate() {
    if (!image) image = GetComponent<engine::UiTexture>();
    _material = std::make_unique<engine::Material>();
    if (image) _material->texture = image->texture;
}

void ScrollingImage::KillAllTargetTween() {
    // Before OnCreate there is no material, hence no tween target to kill.
    if (_material) engine::Tweens::KillTarget(GetTweenTarget(), false);
}

void ScrollingImage::OnUpdate() {
    if (!image || !_material) return;
    // Only the position is written, so the rect's size stays as set.
    image->uvRect.x = _material->textureOffset.x;
    image->uvRect.y = _material->textureOffset.y;
}

void ScrollingImage::Describe(engine::Fields<ScrollingImage>& f) {
    f.Inherit<ScrollingMaterialBase>();
    f("image", &ScrollingImage::image);
}

ENGINE_REGISTER(ScrollingImage);
