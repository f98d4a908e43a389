#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/UiPanelType.h"
#include "engine/routine/Routine.h"

// A demo of the panels (content/scenes/PanelsDemo.json): each panel in turn, `seconds` of game
// time each, through the manager's making and its own appear step, so a screenshot of a chosen
// frame shows one of them.
class PanelShowcase : public QLMonoBehaviour {
public:
    std::vector<UiPanelType> panels;
    float seconds = 2;

    void OnStart() override;
    static void Describe(engine::Fields<PanelShowcase>& f);

private:
    engine::Routine ShowAll();
};
