/*
 * Drives one shader value, either directly or by a tween. Writes go through SetValue, which also
 * records the ratio in _value, and the tweens read _value as their start. Fill and Clear share one
 * tween target, so starting either ends the other.
 */
#include "Scripts/Utils/Helper/ModelEmergingFillHelper.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void ModelEmergingFillHelper::SetValue(float ratio) {
    // Stored even without a renderer, since the tweens read it back.
    _value = ratio;
    if (engine::Renderer* r = mainRenderer.Get()) r->SetValue(Value, ratio);
}

void ModelEmergingFillHelper::Fill(std::function<void()> onComplete) {
    // Without this reset, a fill begun at 0.6 would run from 0.6 instead of 0.
    SetValue(0);
    engine::Tweens::Kill(this);
    engine::Tweens::To(
        this, [](ModelEmergingFillHelper& h) { return h._value; }, &ModelEmergingFillHelper::SetValue, 1.0f, duration)
        .SetLink(&Object(), engine::LinkBehaviour::RewindAndKillOnDisable)
        .OnComplete(std::move(onComplete));
}

void ModelEmergingFillHelper::Clear(std::function<void()> onComplete) {
    // The fade-out starts from the value last written, so a half-filled bowl empties from where it is.
    engine::Tweens::Kill(this);
    // The duration is the same from any start, so emptying from 0.5 moves half as fast as from 1.
    engine::Tweens::To(
        this, [](ModelEmergingFillHelper& h) { return h._value; }, &ModelEmergingFillHelper::SetValue, 0.0f, duration)
        .SetLink(&Object(), engine::LinkBehaviour::RewindAndKillOnDisable)
        .OnComplete(std::move(onComplete));
}

void ModelEmergingFillHelper::Describe(engine::Fields<ModelEmergingFillHelper>& f) {
    f("mainRenderer", &ModelEmergingFillHelper::mainRenderer)("duration", &ModelEmergingFillHelper::duration);
    f.Method("SetValue", &ModelEmergingFillHelper::SetValue)
        .Method("ClearInstant", &ModelEmergingFillHelper::ClearInstant);
    // Content calls these without a callback, so the plain names are bound to the wrappers.
    f.Method("Fill", &ModelEmergingFillHelper::FillNoCallback)
        .Method("Clear", &ModelEmergingFillHelper::ClearNoCallback);
}

ENGINE_REGISTER(ModelEmergingFillHelper);
