#pragma once
#include <utility>

#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/UIPanel.h"
#include "Scripts/UI/UiPanelType.h"

// The base of a panel class: the class names its UiPanelType here, once, and gets its GetId, its
// static Show and its static Instance, so a new popup is its class, its template and its enum value.
// A panel whose Show needs a result or a differently named appear step writes its own Show.
template <class Self, UiPanelType kPanelType>
class UIPanelOf : public UIPanel {
public:
    static constexpr UiPanelType kType = kPanelType;

    UiPanelType GetId() override { return kPanelType; }

    // Shows the panel and runs its appear step, OnAppear with these arguments; null (logged by the
    // manager) when it cannot be shown.
    template <class... A>
    static Self* Show(A&&... args) {
        return GUIManager::Show<Self>(std::forward<A>(args)...);
    }
    // The panel while it is open, else null.
    static Self* Instance() {
        Self* panel = GUIManager::HasInstance() ? GUIManager::Instance()->template GetPanel<Self>() : nullptr;
        return panel && panel->IsOpen() ? panel : nullptr;
    }
};
