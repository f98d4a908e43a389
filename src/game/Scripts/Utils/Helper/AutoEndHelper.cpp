/*
 * Runs an effect from Init to its end. The timed routine and ForceEnd both finish in End, which
 * raises onComplete before it calls the stored callback.
 */
#include "Scripts/Utils/Helper/AutoEndHelper.h"

#include "engine/content/Fields.h"

void AutoEndHelper::Init(std::function<void(AutoEndHelper*)> onEnd) {
    onSpawn.Invoke();
    _onEnd = std::move(onEnd);
    if (!manualEnd) engine::StartRoutine(this, CompleteAfterDuration());
}

engine::Routine AutoEndHelper::CompleteAfterDuration() {
    co_await engine::Wait{completeDuration};
    End();
}

void AutoEndHelper::ForceEnd() {
    // The pending wait has to go first; left running, it would reach End later and raise
    // onComplete a second time, even on an effect already started again.
    engine::StopAllRoutines(this);
    End();
}

void AutoEndHelper::End() {
    onComplete.Invoke();
    // Forgotten first: the callback may park or destroy the effect.
    std::function<void(AutoEndHelper*)> onEnd = std::move(_onEnd);
    _onEnd = nullptr;
    if (onEnd) onEnd(this);
}

void AutoEndHelper::Describe(engine::Fields<AutoEndHelper>& f) {
    f("manualEnd", &AutoEndHelper::manualEnd)("completeDuration", &AutoEndHelper::completeDuration, {0.0f, 3600.0f});
    f("onSpawn", &AutoEndHelper::onSpawn)("onComplete", &AutoEndHelper::onComplete);
    f.Method("ForceEnd", &AutoEndHelper::ForceEnd);
}

ENGINE_REGISTER(AutoEndHelper);
