#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/ui/UiSelectable.h"

namespace engine {

// A control that runs its onClick calls when pressed and released over it while interactable.
class UiButton : public UiSelectable, public IPointerClickHandler {
public:
    SceneEvent<> onClick;

    void OnPointerClick(PointerEvent& e) override;
    // Clicks it from code (a tutorial, a test), if it is active and interactable.
    void Click();

    static void Describe(Fields<UiButton>& f);
};

}  // namespace engine
