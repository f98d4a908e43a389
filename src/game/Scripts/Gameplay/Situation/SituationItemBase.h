#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider;
class Random;
}  // namespace engine

// A small unplanned event with a trigger zone: when the player walks in while it is free, it
// rolls its chance and, within the scene's cap, starts. It runs until resolved (OnComplete) or
// until `existTime` runs out (OnTimeOut), then rests before it can start again.
//
// The start is OnSituationStart: the component's own OnStart is its object's start hook.
class SituationItemBase : public QLMonoBehaviour {
public:
    // Percent chance that an entry into the zone starts it.
    float triggerRate = 30;
    float existTime = 90;
    float coolDownRestoreWhenComplete = 90;
    float coolDownRestartWhenTimeOut = 45;

    bool IsExisting() const { return _isExisting; }
    bool IsOnCoolDown() const { return _isOnCoolDown; }
    // Neither running nor resting.
    bool IsFree() const { return !_isExisting && !_isOnCoolDown; }

    // False at the scene's cap; otherwise the chance roll.
    virtual bool CanTrigger();
    virtual void OnSituationStart();
    // Resolved by the player; scene events and relays call it.
    virtual void OnComplete();
    virtual void OnTimeOut();

    void OnTriggerEnter(engine::Collider& other) override;

    // The source of the chance rolls (the game's shared one unless a test sets another).
    static void SetRandomSource(engine::Random* source) { _random = source; }

    static void Describe(engine::Fields<SituationItemBase>& f);

private:
    void StartCoolDown(float seconds);

    static inline engine::Random* _random = nullptr;
    bool _isExisting = false;
    bool _isOnCoolDown = false;
    // Tells a cool-down started before a newer one apart from it.
    uint64_t _coolDownSerial = 0;
};
