#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiText.h"

// A number shown in a text that counts linearly to a new value: the HUD's money and star
// counters. It lives inside the component that owns the text and is stopped with it.
class CountingText {
public:
    // `text` is the owner's field, read on every shown value so a retargeted text is followed.
    explicit CountingText(const engine::Ref<engine::UiText>& text) : _text(text) {}

    // The value on display.
    int Value() const { return _value; }
    // Shows `value` at once (a running count is left running; Stop it first to keep the value).
    void Show(int value);
    // Counts from the shown value to `target` over `seconds`; the count dies with `owner`, the
    // component holding this counter.
    void CountTo(int target, float seconds, const engine::Object& owner);
    void Stop() { _count.Kill(); }

private:
    const engine::Ref<engine::UiText>& _text;
    int _value = 0;
    engine::Tween _count;
};
