/*
 * Counts whole seconds down from InitTimer on the hub's tick and redraws the text after each one.
 * Time away is measured by the clock between losing and regaining focus, then taken off in one
 * step. A count of zero or less is idle: ticks only redraw it.
 */
#include "Scripts/UI/Widgets/UITimer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"

void UITimer::InitTimer(int remainingTime, std::function<void()> onTimeOut) {
    _remainingTime = remainingTime;
    _onTimeOut = std::move(onTimeOut);
    // Forgets an absence already under way, so that it is not charged to the new countdown.
    _isLoseFocus = false;
    UpdateText();
}

void UITimer::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnEverySecondTick, &UITimer::Tick);
}

void UITimer::Tick() {
    if (_remainingTime > 0) {
        --_remainingTime;
        if (_remainingTime == 0 && _onTimeOut) {
            // A copy: the time-out may start the timer again with a new callback.
            auto onTimeOut = _onTimeOut;
            onTimeOut();
        }
    }
    // Runs after the callback, so a timer restarted there shows its new time at once.
    UpdateText();
}

void UITimer::UpdateText() {
    if (!timerText) return;
    timerText->SetText(isCompact ? Utils::ToTimeFormatCompact(_remainingTime) : Utils::ToTimeFormat(_remainingTime));
}

void UITimer::OnAppFocus(bool focused) {
    if (!focused) {
        // Repeated losses keep the first moment, so the whole absence counts.
        if (!_isLoseFocus) {
            _isLoseFocus = true;
            _lastTimeLoseFocus = engine::Clock::Current().LocalNow();
        }
        return;
    }
    if (!_isLoseFocus) return;
    _isLoseFocus = false;
    // Also keeps the upper bound of the clamp below from going negative.
    if (_remainingTime <= 0) return;
    const auto away = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Current().LocalNow() -
                                                                       _lastTimeLoseFocus)
                          .count();
    // With 30 left, 50 seconds away takes off 29 and leaves 1 for the next tick to finish. A clock
    // set back gives a negative absence, which counts as 0.
    _remainingTime -= static_cast<int>(std::clamp<int64_t>(away, 0, _remainingTime - 1));
    UpdateText();
}

void UITimer::Describe(engine::Fields<UITimer>& f) {
    f("timerText", &UITimer::timerText)("isCompact", &UITimer::isCompact);
}

ENGINE_REGISTER(UITimer);
