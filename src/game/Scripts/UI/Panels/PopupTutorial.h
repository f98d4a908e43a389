#pragma once
#include "Scripts/UI/UIPanelOf.h"

// A tutorial page: what its template shows, nothing more.
class PopupTutorial : public UIPanelOf<PopupTutorial, UiPanelType::PopupTutorial> {
public:
    static void Describe(engine::Fields<PopupTutorial>& f);
};
