#pragma once
#include <vector>

#include "Scripts/Gameplay/Situation/SituationItemBase.h"
#include "Scripts/Gameplay/Situation/SituationTargets.h"
#include "engine/core/Object.h"

// The sister wants a flower that has grown in the garden; a scene event calls OnComplete when
// she gets it.
class SisterWantingFlowerSituation : public SituationItemBase {
public:
    // The flowers she may want, first choice first.
    std::vector<PlantType> plants;
    // The garden and the sister.
    engine::Ref<ISituationFlowerWish> family;

    PlantType WantedPlant() const { return _wantedPlant; }

    // The base, then a listed plant has grown, then the sister is free, stopping at the first no.
    bool CanTrigger() override;
    // Takes the first listed type with a grown plant as the wish; false when none.
    bool CheckPlant();
    bool CheckSister() const;
    void OnSituationStart() override;

    static void Describe(engine::Fields<SisterWantingFlowerSituation>& f);

private:
    PlantType _wantedPlant = PlantType::None;
};
