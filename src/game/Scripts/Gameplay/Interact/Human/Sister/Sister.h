#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"

struct LevelNPCData;

// The sister. For now she wanders the house on the shared graph; her activities come with her
// own controllers.
class Sister : public BaseNPC {
public:
    CharacterAnimationBase* NpcAnimation() override { return nullptr; }
    // The spawner's set-up with the level's character data: the base, then her wandering points.
    void Init(const LevelNPCData& npcData);

    static void Describe(engine::Fields<Sister>& f);
};
