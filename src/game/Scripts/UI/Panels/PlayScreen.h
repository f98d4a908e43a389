#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/core/Connection.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiStick.h"
#include "engine/ui/UiTouchPad.h"

class InteractPanel;
class MoneyClaimFx;
class QuestConfig;
class StarClaimFx;

// The in-game HUD: the walking stick and the look pad, the context buttons, the quest list, the
// counters and the anchors of the reward fly-ins. It runs the first-touch control tutorial and
// pays each completed quest's reward.
class PlayScreen : public UIPanelOf<PlayScreen, UiPanelType::PlayScreen> {
public:
    static constexpr float kActiveAlphaFade = 0.2f;
    static constexpr float kTutFade = 0.3f;
    static constexpr float kTutTargetDelay = 2;

    // The how-to-walk-and-look overlay shown until the first touch.
    engine::Ref<engine::UiGroup> controlTutCanvasGroup;
    engine::Ref<engine::UiGroup> controlCanvasGroup;
    engine::Ref<engine::UiGroup> questCanvasGroup;
    engine::Ref<engine::UiGroup> menuCanvasGroup;
    engine::Ref<engine::UiStick> joystick;
    engine::Ref<engine::UiTouchPad> touchPad;
    // The whole HUD.
    engine::Ref<engine::UiGroup> canvasGroup;
    engine::Ref<InteractPanel> interactPanel;
    engine::Ref<StarClaimFx> starClaimFx;
    engine::Ref<MoneyClaimFx> moneyClaimFx;

    // The look pad, for a popup that runs its own while it is open.
    engine::UiTouchPad* TouchPad() const { return touchPad.Get(); }

    void OnAppear() override;
    void OnDisappear() override;
    void RegisterEvent() override;
    void UnregisterEvent() override;
    // Every show: context buttons off, controls on, the tutorial state, the reward effects back.
    void Init();
    // Fades the whole HUD in (and interactable) or out (and not) over 0.2 s.
    void SetActiveAlpha(bool isEnable);
    // Gives the reward effects back to the HUD (after a popup used its own).
    void ReassignCollectors();
    void AssignStarClaimEffect();
    void AssignMoneyClaimEffect();
    void HandleShopClicked();
    // Opens the quest-complete popup and, for a money reward of at least 1, pays the money and
    // the quest stars through the fly-ins.
    void OnQuestComplete(QuestConfig* questConfig);
    // The first press on the stick or the look pad after a show.
    void CheckCompleteControlTut();

    static void Describe(engine::Fields<PlayScreen>& f);

private:
    void CheckShowControlTut();
    engine::UiGroup* WorldIndicatorLayer() const;
    engine::Routine DelayShowTutTarget();

    engine::Connection _stickDown;
    engine::Connection _padDown;
};
