#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"

#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "Scripts/Level/LevelConfig.h"
#include "engine/content/Fields.h"

void Sister::Init(const LevelNPCData&) {
    BaseNPC::Init();
    HouseManager* house = HouseManager::Instance();
    SetWanderingPoints(house ? house->SisterWanderingPoint.Get() : nullptr);
}

void Sister::ChooseActivity() {
    BaseNPC::ChooseActivity();
    StartRandomActivity(randomActivities);
}

void Sister::OnCreate() {
    BaseNPC::OnCreate();
    // Its values may name components made after this one, filled in only once all are made.
    randomActivities.OnAfterDeserialize();
}

void Sister::Describe(engine::Fields<Sister>& f) {
    f.Inherit<BaseNPC>();
    f("Animation", &Sister::Animation)("randomActivities", &Sister::randomActivities);
}

ENGINE_REGISTER(Sister);
