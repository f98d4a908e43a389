/*
 * Keeps one entry per running situation, pairing a reference with the handle of the routine that
 * times it out. AddSituation starts that routine on this object; when it runs down it calls the
 * situation's OnTimeOut, whose base version comes back through RemoveSituation to drop the entry.
 * An entry whose situation was destroyed is not counted, and the next add or removal clears it
 * out.
 */
#include "Scripts/Gameplay/Situation/SituationManger.h"

#include <algorithm>

#include "Scripts/Gameplay/Situation/SituationItemBase.h"
#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

bool SituationManger::IsReachMaxSituation() const {
    const auto alive = std::count_if(_activeSituations.begin(), _activeSituations.end(),
                                     [](const Active& a) { return a.situation.Get() != nullptr; });
    return alive >= maxSituation;
}

void SituationManger::ForgetGone() {
    std::erase_if(_activeSituations, [](const Active& a) {
        if (a.situation) return false;
        engine::StopRoutine(a.timeOut);
        return true;
    });
}

void SituationManger::AddSituation(SituationItemBase* situation) {
    if (!situation) return;
    ForgetGone();
    auto it = std::find_if(_activeSituations.begin(), _activeSituations.end(),
                           [situation](const Active& a) { return a.situation.Get() == situation; });
    if (it == _activeSituations.end()) {
        _activeSituations.push_back({situation, {}});
        it = std::prev(_activeSituations.end());
    }
    // For a situation already listed this ends the old countdown, which would otherwise time it
    // out early; a new entry has an empty handle here.
    engine::StopRoutine(it->timeOut);
    it->timeOut = {};
    const engine::RoutineHandle handle = engine::StartRoutine(this, TimeOut(situation));
    // Found again: a time-out of 0 s ends (and removes the entry) before StartRoutine returns.
    for (Active& a : _activeSituations) {
        if (a.situation.Get() == situation && engine::IsRoutineRunning(handle)) a.timeOut = handle;
    }
}

void SituationManger::RemoveSituation(SituationItemBase* situation) {
    std::erase_if(_activeSituations, [situation](const Active& a) {
        // Entries of destroyed situations go too, whichever situation is asked for.
        if (a.situation && a.situation.Get() != situation) return false;
        engine::StopRoutine(a.timeOut);
        return true;
    });
}

std::vector<SituationItemBase*> SituationManger::ActiveSituations() const {
    std::vector<SituationItemBase*> alive;
    for (const Active& a : _activeSituations) {
        if (SituationItemBase* s = a.situation.Get()) alive.push_back(s);
    }
    return alive;
}

bool SituationManger::IsTimingOut(const SituationItemBase* situation) const {
    return std::any_of(_activeSituations.begin(), _activeSituations.end(), [situation](const Active& a) {
        return a.situation.Get() == situation && engine::IsRoutineRunning(a.timeOut);
    });
}

engine::Routine SituationManger::TimeOut(engine::Ref<SituationItemBase> situation) {
    // Counts in whole seconds, so a fractional time rounds up: 2.5 passes the test at 0, 1 and 2
    // and ends after 3 s. `existTime` is read anew on each pass, and the loop also ends once the
    // situation is destroyed.
    for (float counter = 0; situation && counter < situation->existTime; counter += 1) co_await engine::Wait{1};
    SituationItemBase* s = situation.Get();
    if (!s) co_return;
    // This routine is ending: its removal below must not stop it.
    for (Active& a : _activeSituations) {
        if (a.situation.Get() == s) a.timeOut = {};
    }
    s->OnTimeOut();
}

void SituationManger::Describe(engine::Fields<SituationManger>& f) {
    f("maxSituation", &SituationManger::maxSituation);
}

ENGINE_REGISTER(SituationManger);
