#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"

class SituationItemBase;

// Caps how many situations of the scene run at once and keeps the running ones.
class SituationManger : public QLSingletonDestroy<SituationManger> {
public:
    int maxSituation = 3;

    bool IsReachMaxSituation() const { return static_cast<int>(_activeSituations.size()) >= maxSituation; }
    // Appended unless already there.
    void AddSituation(SituationItemBase* situation);
    void RemoveSituation(SituationItemBase* situation);
    const std::vector<SituationItemBase*>& ActiveSituations() const { return _activeSituations; }

    static void Describe(engine::Fields<SituationManger>& f);

private:
    std::vector<SituationItemBase*> _activeSituations;
};
