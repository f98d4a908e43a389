#include "Scripts/Gameplay/Situation/SituationManger.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/TypeRegistry.h"

void SituationManger::AddSituation(SituationItemBase* situation) {
    if (!situation) return;
    if (std::find(_activeSituations.begin(), _activeSituations.end(), situation) == _activeSituations.end()) {
        _activeSituations.push_back(situation);
    }
}

void SituationManger::RemoveSituation(SituationItemBase* situation) { std::erase(_activeSituations, situation); }

void SituationManger::Describe(engine::Fields<SituationManger>& f) {
    f("maxSituation", &SituationManger::maxSituation);
}

ENGINE_REGISTER(SituationManger);
