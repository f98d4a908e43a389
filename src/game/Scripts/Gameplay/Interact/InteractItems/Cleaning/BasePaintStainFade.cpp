/*
 * Takes a drawing from its appearance to its removal and leaves the fading itself to the subclass.
 * The subclass must call the callback it gets from FadeOut, since that is what unlists the stain
 * and destroys the object.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/BasePaintStainFade.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractItems/Cleaning/Stain.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void BasePaintStainFade::OnStart() {
    SetFade(0);
    FadeIn();
    if (addToDrawingStain && HouseManager::HasInstance()) HouseManager::Instance()->AddDrawingStain(drawingStain.Get());
}

void BasePaintStainFade::FadeOut() {
    // The callback runs when the fade ends, by which time the object may be gone; the Ref then
    // reads as null and nothing is touched.
    TweenFadeOut([self = engine::Ref<BasePaintStainFade>(this)] {
        if (!self) return;
        if (self->addToDrawingStain && HouseManager::HasInstance())
            HouseManager::Instance()->RemoveDrawingStain(self->drawingStain.Get());
        engine::Destroy(&self->Object());
    });
}

void BasePaintStainFade::Describe(engine::Fields<BasePaintStainFade>& f) {
    f("drawingStain", &BasePaintStainFade::drawingStain)("fadeInTime", &BasePaintStainFade::fadeInTime);
    f("addToDrawingStain", &BasePaintStainFade::addToDrawingStain);
    f.Method("FadeOut", &BasePaintStainFade::FadeOut);
}
