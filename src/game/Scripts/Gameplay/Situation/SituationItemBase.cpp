#include "Scripts/Gameplay/Situation/SituationItemBase.h"

#include "Scripts/Gameplay/Situation/SituationManger.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"

bool SituationItemBase::CanTrigger() {
    if (SituationManger::Instance()->IsReachMaxSituation()) return false;
    engine::Random& random = _random ? *_random : engine::Random::Global();
    return triggerRate > static_cast<float>(random.Range(0, 100));
}

void SituationItemBase::OnSituationStart() {
    _isExisting = true;
    SituationManger::Instance()->AddSituation(this);
    engine::StopRoutine(_timeOutCrt);
    _timeOutCrt = engine::StartRoutine(this, TimeOut());
}

void SituationItemBase::OnComplete() {
    _isExisting = false;
    if (SituationManger::HasInstance()) SituationManger::Instance()->RemoveSituation(this);
    if (_timeOutCrt.IsValid()) {
        engine::StopRoutine(_timeOutCrt);
        _timeOutCrt = {};
    }
    StartCoolDown(coolDownRestoreWhenComplete);
}

void SituationItemBase::OnTimeOut() {
    _isExisting = false;
    _timeOutCrt = {};
    if (SituationManger::HasInstance()) SituationManger::Instance()->RemoveSituation(this);
    StartCoolDown(coolDownRestartWhenTimeOut);
}

void SituationItemBase::OnTriggerEnter(engine::Collider& other) {
    if (!GameHelper::BelongsToPlayer(other) || !IsFree()) return;
    if (CanTrigger()) OnSituationStart();
}

engine::Routine SituationItemBase::TimeOut() {
    for (float counter = 0; counter < existTime; counter += 1) co_await engine::Wait{1};
    OnTimeOut();
}

void SituationItemBase::StartCoolDown(float seconds) {
    _isOnCoolDown = true;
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
