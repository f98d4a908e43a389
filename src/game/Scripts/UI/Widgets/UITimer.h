#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"

// A countdown in whole seconds shown as text, ticked by the hub's one-second tick. Time spent
// with the game out of focus is taken off on return, but the time-out itself always comes from a
// tick.
class UITimer : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiText> timerText;
    bool isCompact = false;

    void InitTimer(int remainingTime, std::function<void()> onTimeOut);
    // The timer no longer ticks and never times out.
    void StopTimer() { _remainingTime = -1; }
    bool IsTimeout() const { return _remainingTime <= 0; }
    int RemainingTime() const { return _remainingTime; }
    virtual void UpdateText();

    // The hub's OnEverySecondTick.
    void Tick();
    void OnEnable() override;
    void OnAppFocus(bool focused) override;
    static void Describe(engine::Fields<UITimer>& f);

protected:
    int _remainingTime = 0;

private:
    std::function<void()> _onTimeOut;
    bool _isLoseFocus = false;
    engine::TimePoint _lastTimeLoseFocus{};
};
