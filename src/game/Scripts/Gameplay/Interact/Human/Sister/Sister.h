#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterAction.h"

struct LevelNPCData;

// The sister. For now she wanders the house on the shared graph; her activities come with her
// own controllers.
class Sister : public BaseNPC {
public:
    engine::Ref<CharacterAnimationBase> Animation;
    // What ChooseActivity picks from.
    SerializedDictionary<SisterAction, engine::Ref<NPCBaseInteractController>> randomActivities;

    CharacterAnimationBase* NpcAnimation() override { return Animation.Get(); }
    // The spawner's set-up with the level's character data: the base, then her wandering points.
    void Init(const LevelNPCData& npcData);
    void ChooseActivity() override;

    void OnCreate() override;
    static void Describe(engine::Fields<Sister>& f);
};
