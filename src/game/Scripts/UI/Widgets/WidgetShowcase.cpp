/*
 * Drives a set of widgets without a player. OnStart puts each one that is present into its first
 * state and then starts Run, which loops without end and works them again each round. The slide
 * switch's state lives here in _slideOn, shared by the click handler and the loop.
 */
#include "Scripts/UI/Widgets/WidgetShowcase.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

void WidgetShowcase::OnStart() {
    if (tabs) {
        // Init comes first, as it binds the clicks and resets the record of switched-off tabs.
        tabs->Init();
        tabs->SetTab(0, true);
    }
    if (list) {
        list->Init();
        if (!list->items.empty()) list->SetSelectedItem(list->items.front().Get());
    }
    if (timer) {
        engine::Ref<UITimer> t = timer;
        const int start = timerSeconds;
        timer->InitTimer(start, [t, start] {
            // Restarts without a callback, so the countdown runs twice at most: the second time it
            // stays at zero.
            if (t) t->InitTimer(start, nullptr);
        });
    }
    if (slideToggler) slideToggler->Set(_slideOn);
    if (toggle) toggle->SetEnable(true);
    if (info) info->Show();
    engine::StartRoutine(this, Run());
}

void WidgetShowcase::HandleSlideToggle() {
    _slideOn = !_slideOn;
    if (slideToggler) slideToggler->Toggle(_slideOn);
}

engine::Routine WidgetShowcase::Run() {
    for (int round = 0;; ++round) {
        if (EventGlobalManager* hub = Evm()) {
            // The whole burst is raised in one go; a listening UIFadeNotiPanel spreads it out over
            // time.
            for (int value : moneyBurst) hub->OnShowEarnMoneyFadeNoti.Invoke(value);
        }
        if (toggle) toggle->Toggle();
        HandleSlideToggle();
        // Even rounds push one way and odd rounds the other, so the view does not stay at one end.
        if (scroll) scroll->SetVelocity({0, round % 2 == 0 ? 900.0f : -900.0f});
        // With three tabs, rounds 0 to 3 select 0, 1, 2 and 0 again. The empty check also prevents
        // a modulo by zero.
        if (tabs && !tabs->buttons.empty()) tabs->SetTab(round % static_cast<int>(tabs->buttons.size()), false);
        co_await Yielders::Get(seconds);
    }
}

void WidgetShowcase::Describe(engine::Fields<WidgetShowcase>& f) {
    f("tabs", &WidgetShowcase::tabs)("list", &WidgetShowcase::list)("timer", &WidgetShowcase::timer);
    f("timerSeconds", &WidgetShowcase::timerSeconds)("info", &WidgetShowcase::info)("toggle", &WidgetShowcase::toggle);
    f("slideToggler", &WidgetShowcase::slideToggler)("scroll", &WidgetShowcase::scroll);
    f("moneyBurst", &WidgetShowcase::moneyBurst)("seconds", &WidgetShowcase::seconds);
    f.Method("HandleSlideToggle", &WidgetShowcase::HandleSlideToggle);
}

ENGINE_REGISTER(WidgetShowcase);
