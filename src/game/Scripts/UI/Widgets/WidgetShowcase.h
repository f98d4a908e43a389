#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Kit/ToggleButton.h"
#include "Scripts/UI/Widgets/BaseSelectableList.h"
#include "Scripts/UI/Widgets/InfoPopup.h"
#include "Scripts/UI/Widgets/Tabs.h"
#include "Scripts/UI/Widgets/UISlideToggler.h"
#include "Scripts/UI/Widgets/UITimer.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiScrollView.h"

// A demo of the UI widgets (content/scenes/WidgetsDemo.json): it sets them going and, every
// `seconds` of game time, raises a burst of money notices, flips the switches and nudges the
// scroll view, so that a still frame shows each of them at work.
class WidgetShowcase : public QLMonoBehaviour {
public:
    engine::Ref<Tabs> tabs;
    engine::Ref<BaseSelectableList> list;
    engine::Ref<UITimer> timer;
    int timerSeconds = 95;
    engine::Ref<InfoPopup> info;
    engine::Ref<ToggleButton> toggle;
    engine::Ref<UISlideToggler> slideToggler;
    engine::Ref<engine::UiScrollView> scroll;
    std::vector<int> moneyBurst{10, 25, 50};
    float seconds = 3;

    // The slide switch's click: the demo flips it.
    void HandleSlideToggle();

    void OnStart() override;
    static void Describe(engine::Fields<WidgetShowcase>& f);

private:
    engine::Routine Run();

    bool _slideOn = false;
};
