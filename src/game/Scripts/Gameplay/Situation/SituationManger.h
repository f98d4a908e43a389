#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/routine/Routine.h"

class SituationItemBase;

// Caps how many situations of the scene run at once, keeps the running ones and times them out.
// A situation destroyed while running leaves its place at once; one whose object is switched off
// still times out, for its time-out runs here.
class SituationManger : public QLSingletonDestroy<SituationManger> {
public:
    int maxSituation = 3;

    bool IsReachMaxSituation() const;
    // Appended unless already there; starts its time-out (anew when it was there).
    void AddSituation(SituationItemBase* situation);
    // Out of the list, its time-out stopped.
    void RemoveSituation(SituationItemBase* situation);
    // The running situations that still exist, in the order they started.
    std::vector<SituationItemBase*> ActiveSituations() const;
    bool IsTimingOut(const SituationItemBase* situation) const;

    static void Describe(engine::Fields<SituationManger>& f);

private:
    struct Active {
        engine::Ref<SituationItemBase> situation;
        engine::RoutineHandle timeOut;
    };
    engine::Routine TimeOut(engine::Ref<SituationItemBase> situation);
    void ForgetGone();

    std::vector<Active> _activeSituations;
};
