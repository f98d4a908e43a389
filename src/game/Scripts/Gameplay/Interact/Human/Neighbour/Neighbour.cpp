#include "Scripts/Gameplay/Interact/Human/Neighbour/Neighbour.h"

#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/NPCBaseInteractController.h"
#include "engine/content/Fields.h"

void Neighbour::Init() {
    BaseNPC::Init();
    HouseManager* house = HouseManager::Instance();
    WanderingPoints* points = nullptr;
    if (house) {
        points = neighbourType == NeighbourType::Woman ? house->NeighbourWanderingPointWoman.Get()
                                                       : house->NeighbourWanderingPoint.Get();
    }
    SetWanderingPoints(points);
}

void Neighbour::ChooseActivity() {
    BaseNPC::ChooseActivity();
    StartRandomActivity(randomActivities);
}

void Neighbour::OnCreate() {
    BaseNPC::OnCreate();
    // Its values may name components made after this one, filled in only once all are made.
    randomActivities.OnAfterDeserialize();
}

void Neighbour::Describe(engine::Fields<Neighbour>& f) {
    f.Inherit<BaseNPC>();
    f("Animation", &Neighbour::Animation)("neighbourType", &Neighbour::neighbourType);
    f("randomActivities", &Neighbour::randomActivities);
}

ENGINE_REGISTER(Neighbour);
