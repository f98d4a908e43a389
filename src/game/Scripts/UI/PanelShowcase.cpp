/*
 * Walks through the listed panels in a routine, closing each before making the next. The last one
 * stays open.
 */
#include "Scripts/UI/PanelShowcase.h"

#include "Scripts/UI/GUIManager.h"
#include "engine/content/Fields.h"

void PanelShowcase::OnStart() { engine::StartRoutine(this, ShowAll()); }

engine::Routine PanelShowcase::ShowAll() {
    // One frame for the manager to take its canvases.
    co_await engine::NextFrame{};
    // A Ref, since the panel may be gone by the end of the wait; then there is nothing to close.
    engine::Ref<UIPanel> shown;
    for (UiPanelType type : panels) {
        GUIManager* gui = GUIManager::TryInstance();
        if (!gui) co_return;
        if (shown) shown->Close();
        shown = gui->NewPanel(type);
        if (shown) shown->OnAppear();
        co_await engine::Wait{seconds};
    }
}

void PanelShowcase::Describe(engine::Fields<PanelShowcase>& f) {
    f("panels", &PanelShowcase::panels)("seconds", &PanelShowcase::seconds);
}

ENGINE_REGISTER(PanelShowcase);
