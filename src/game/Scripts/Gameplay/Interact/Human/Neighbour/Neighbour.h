#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourAction.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourType.h"

// One of the two neighbours. For now they wander their yard on the shared graph; trading, the
// chase and the pranks come with their own controllers.
class Neighbour : public BaseNPC {
public:
    // The graph variable that holds the wandering points.
    static constexpr const char* WanderingPointsName = "Wandering Points";

    NeighbourType neighbourType = NeighbourType::Man;

    engine::Ref<CharacterAnimationBase> Animation;
    // What ChooseActivity picks from.
    SerializedDictionary<NeighbourAction, engine::Ref<NPCBaseInteractController>> randomActivities;

    CharacterAnimationBase* NpcAnimation() override { return Animation.Get(); }
    // The base set-up, then the wandering points of the man or of the woman.
    void Init() override;
    void ChooseActivity() override;

    void OnCreate() override;
    static void Describe(engine::Fields<Neighbour>& f);
};
