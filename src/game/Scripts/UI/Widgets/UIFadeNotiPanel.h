#pragma once
#include <deque>
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Widgets/UIEarnMoneyFadeNoti.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiRect.h"

// Floating notices of money earned, shown under `showPoint` at least `showInterval` seconds
// apart, in the order they were raised; each is a pooled copy of its template.
class UIFadeNotiPanel : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiRect> showPoint;
    float showInterval = 0.3f;
    engine::Ref<UIEarnMoneyFadeNoti> earnMoneyFadeNoti;

    // The hub's OnShowEarnMoneyFadeNoti.
    void ShowEarnMoney(int value);
    // Shows at once when nothing waits and the last notice is far enough back; queues otherwise.
    void ShowCheck(UIFadeNotiBase* notiTemplate, std::function<void(UIFadeNotiBase*)> beforeShow);
    int Queued() const { return static_cast<int>(_delayShow.size()); }

    void OnEnable() override;
    void OnStart() override;
    static void Describe(engine::Fields<UIFadeNotiPanel>& f);

private:
    void Show(UIFadeNotiBase* notiTemplate, const std::function<void(UIFadeNotiBase*)>& beforeShow);
    void HandleCompleteShow(UIFadeNotiBase* noti);
    engine::Routine DelayShowLoop();

    std::deque<std::function<void()>> _delayShow;
    float _delayShowTimer = 0;
};
