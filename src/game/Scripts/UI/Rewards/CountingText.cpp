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
    _count =
        engine::Tweens::To<float>([this] { return static_cast<float>(_value); },
                                  [this](float v) { Show(static_cast<int>(v)); }, static_cast<float>(target), seconds)
            .SetEase(engine::Ease::Linear)
            .SetLink(&owner);
}
