/*
 * Passes a furniture piece's use on to its CustomizableInteriorController, which opens the popup,
 * and switches the piece's outline when it is focused.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/BasicCustomizableInterior.h"

#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableInteriorController.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

void BasicCustomizableInterior::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    // The caller gets the outline when switching off as well, and null when none is set.
    highlightEffect = highlight.Get();
}

void BasicCustomizableInterior::TriggerCustomize() {
    // With no controller set, using the piece does nothing.
    if (CustomizableInteriorController* c = customizableInteriorController.Get()) c->TriggerCustomize();
}

void BasicCustomizableInterior::Describe(engine::Fields<BasicCustomizableInterior>& f) {
    f("highlight", &BasicCustomizableInterior::highlight);
    f("customizableInteriorController", &BasicCustomizableInterior::customizableInteriorController);
}

ENGINE_REGISTER(BasicCustomizableInterior);
