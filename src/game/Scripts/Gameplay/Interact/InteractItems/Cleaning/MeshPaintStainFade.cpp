/*
 * Fades a drawing by tweening the alpha of its mesh's material. Both fades go through TweenAlpha,
 * which replaces a running tween and passes the completion callback on.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/MeshPaintStainFade.h"

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

void MeshPaintStainFade::TweenFadeOut(std::function<void()> onComplete) {
    TweenAlpha(0, FadeOutTime, std::move(onComplete));
}

void MeshPaintStainFade::FadeIn() { TweenAlpha(1, fadeInTime, {}); }

void MeshPaintStainFade::SetFade(float alpha) {
    engine::Renderer* mesh = meshRenderer.Get();
    if (engine::Material* material = mesh ? mesh->GetMaterial() : nullptr) material->color.a = alpha;
}

void MeshPaintStainFade::TweenAlpha(float alpha, float duration, std::function<void()> onComplete) {
    engine::Renderer* mesh = meshRenderer.Get();
    // The callback must run here too: for a fade out it unlists the stain and destroys the object,
    // which would otherwise stay for good.
    if (!mesh || !mesh->GetMaterial()) {
        // Nothing to fade: the fade is over at once.
        if (onComplete) onComplete();
        return;
    }
    // Both fades tween the same mesh, so a fade out begun during the fade in stops that one first;
    // otherwise the two would pull the alpha towards 0 and 1 at once.
    engine::Tweens::Kill(mesh);
    engine::Tweens::ToAlpha(
        mesh, [](engine::Renderer& r) { return r.GetMaterial()->color; },
        [](engine::Renderer& r, engine::Color c) { r.GetMaterial()->color = c; }, alpha, duration)
        .OnComplete(std::move(onComplete));
}

void MeshPaintStainFade::Describe(engine::Fields<MeshPaintStainFade>& f) {
    f.Inherit<BasePaintStainFade>();
    f("meshRenderer", &MeshPaintStainFade::meshRenderer);
}

ENGINE_REGISTER(MeshPaintStainFade);
