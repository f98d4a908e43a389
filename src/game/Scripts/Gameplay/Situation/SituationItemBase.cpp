/*
 * Moves a situation between free, running and resting. A player entering the zone sets off the
 * roll, a start registers the object with the manager, and either ending takes it off the
 * manager's list and begins a rest of its own length. The two flags behind IsFree keep a further
 * entry from starting it meanwhile.
 */
#include "Scripts/Gameplay/Situation/SituationItemBase.h"

#include "Scripts/Gameplay/Situation/SituationManger.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

bool SituationItemBase::CanTrigger() {
    if (SituationManger::Instance()->IsReachMaxSituation()) return false;
    engine::Random& random = _random ? *_random : engine::Random::Global();
    // With a rate of 30, a roll of 29 passes and 30 fails; with 0 no roll passes.
    return triggerRate > static_cast<float>(random.Range(0, 100));
}

void SituationItemBase::OnSituationStart() {
    // Set before AddSituation: with an `existTime` of 0 the time-out runs inside that call, and
    // its clearing of the flag must come last.
    _isExisting = true;
    // The manager times it out: its count goes on while this object is switched off.
    SituationManger::Instance()->AddSituation(this);
}

void SituationItemBase::OnComplete() {
    _isExisting = false;
    // Its time-out stops with it.
    if (SituationManger::HasInstance()) SituationManger::Instance()->RemoveSituation(this);
    StartCoolDown(coolDownRestoreWhenComplete);
}

void SituationItemBase::OnTimeOut() {
    _isExisting = false;
    if (SituationManger::HasInstance()) SituationManger::Instance()->RemoveSituation(this);
    StartCoolDown(coolDownRestartWhenTimeOut);
}

void SituationItemBase::OnTriggerEnter(engine::Collider& other) {
    if (!GameHelper::BelongsToPlayer(other) || !IsFree()) return;
    if (CanTrigger()) OnSituationStart();
}

void SituationItemBase::StartCoolDown(float seconds) {
    _isOnCoolDown = true;
    // Ties the rest to its own routine: if rest 1 is still waiting when rest 2 begins, the serial
    // is 2 and the end of rest 1 changes nothing.
    const uint64_t serial = ++_coolDownSerial;
    engine::Ref<SituationItemBase> self = this;
    // On the global scheduler: the rest goes on while the situation's object is inactive.
    engine::Routines::Start([](engine::Ref<SituationItemBase> self, float seconds, uint64_t serial) -> engine::Routine {
        co_await engine::Wait{seconds};
        if (self && self->_coolDownSerial == serial) self->_isOnCoolDown = false;
    }(self, seconds, serial));
}

void SituationItemBase::Describe(engine::Fields<SituationItemBase>& f) {
    f("triggerRate", &SituationItemBase::triggerRate)("existTime", &SituationItemBase::existTime);
    f("coolDownRestoreWhenComplete", &SituationItemBase::coolDownRestoreWhenComplete);
    f("coolDownRestartWhenTimeOut", &SituationItemBase::coolDownRestartWhenTimeOut);
    f.Method("OnComplete", &SituationItemBase::OnComplete);
}
