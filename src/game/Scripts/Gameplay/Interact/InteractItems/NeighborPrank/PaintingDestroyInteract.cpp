/*
 * Runs the graffiti prank as one prop action: the brush clip plays, and at its midpoint a callback
 * switches the graffiti object on and starts a tween of its material's alpha from 0 to 1.
 * OnStartCutScene switches that same object off, so the callback has to activate it before the
 * fade can be seen.
 */
#include "Scripts/Gameplay/Interact/InteractItems/NeighborPrank/PaintingDestroyInteract.h"

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

void PaintingDestroyInteract::Interact() {
    // The callback runs partway through the clip, when this component may already be gone, so it
    // captures a Ref and tests it before use.
    const engine::Ref<PaintingDestroyInteract> self = this;
    RunPropAction({.propTemplate = brushTemplate,
                   .clip = &drawAnim,
                   .playerAnimTrans = playerAnimTrans.Get(),
                   .middleAt = 0.5f,
                   .middle = [self](engine::SceneObject*) {
                       engine::Renderer* sprite = self ? self->graffiti.Get() : nullptr;
                       engine::Material* material = sprite ? sprite->GetMaterial() : nullptr;
                       if (!material) return;
                       sprite->Object().SetActive(true);
                       // Alpha is zeroed before the tween starts, so the sprite does not flash at
                       // full opacity.
                       material->color = engine::Color(1, 1, 1, 0);
                       const engine::Ref<engine::Renderer> target = sprite;
                       // Both lambdas look the material up again on each call and tolerate a
                       // vanished renderer; the getter then falls back to white.
                       engine::Tweens::ToAlpha(
                           [target] { return target && target->GetMaterial() ? target->GetMaterial()->color : engine::Color::White(); },
                           [target](engine::Color c) {
                               if (target && target->GetMaterial()) target->GetMaterial()->color = c;
                           },
                           1.0f, kGraffitiFadeTime);
                   }});
}

void PaintingDestroyInteract::OnStartCutScene() {
    BaseNeighborPrankInteractable::OnStartCutScene();
    if (engine::Renderer* sprite = graffiti.Get()) sprite->Object().SetActive(false);
}

void PaintingDestroyInteract::Describe(engine::Fields<PaintingDestroyInteract>& f) {
    f.Inherit<BaseNeighborPrankInteractable>();
    f("drawAnim", &PaintingDestroyInteract::drawAnim)("brushTemplate", &PaintingDestroyInteract::brushTemplate);
    f("playerAnimTrans", &PaintingDestroyInteract::playerAnimTrans)("graffiti", &PaintingDestroyInteract::graffiti);
}

ENGINE_REGISTER(PaintingDestroyInteract);
