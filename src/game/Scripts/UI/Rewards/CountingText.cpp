#include "Scripts/UI/Rewards/CountingText.h"

#include <cstdint>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "engine/tween/Tweens.h"

void CountingText::Show(int value) {
    _value = value;
    if (_text) _text->SetText(Utils::ToFormatString(static_cast<int64_t>(value)));
}

void CountingText::CountTo(int target, float seconds, const engine::Object& owner) {
    _count.Kill();
    // In whole 64-bit numbers: a float has no exact value for most counts above 2^24, and its
    // overflow back to int is undefined. The end is the exact target.
    _count = engine::Tweens::To<int64_t>([this] { return static_cast<int64_t>(_value); },
                                         [this](int64_t v) { Show(static_cast<int>(v)); }, static_cast<int64_t>(target),
                                         seconds)
                 .SetEase(engine::Ease::Linear)
                 .SetLink(&owner)
                 .OnComplete([this, target] { Show(target); });
}
