#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/routine/Routine.h"

class Baby;

// Sleepiness and sleep: a sleepy baby laid in the cradle sleeps for 10 s and cannot be focused
// meanwhile.
class BabySleepController : public QLMonoBehaviour {
public:
    // Seconds a sleep lasts.
    static constexpr float SleepDuration = 10;

    engine::Ref<::Baby> baby;
    engine::Ref<engine::SceneObject> sleepEffect;
    bool IsSleepy = false;
    bool IsSleeping = false;

    // Only marks it: nothing shows until the baby is laid in the cradle.
    void SetSleepy() { IsSleepy = true; }
    // The cradle's call for a sleepy baby: the sleep clip, the effect and the wake-up timer.
    void StartSleep();
    // The cradle's call when the baby leaves it: the wake-up timer stops; the flags and the
    // effect stay as they are.
    void TryEndSleep();
    bool IsWakeUpRunning() const { return engine::IsRoutineRunning(_sleepCrt); }

    static void Describe(engine::Fields<BabySleepController>& f);

private:
    engine::Routine WakeUp();
    engine::RoutineHandle _sleepCrt;
};
