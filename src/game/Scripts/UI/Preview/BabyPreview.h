#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class CharacterSkinController;

// The baby's preview model: dressed in the baby's current skins whenever it shows.
class BabyPreview : public QLMonoBehaviour {
public:
    engine::Ref<CharacterSkinController> skinController;

    void OnEnable() override;
    static void Describe(engine::Fields<BabyPreview>& f);
};
