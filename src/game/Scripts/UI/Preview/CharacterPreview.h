#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class CharacterSkinController;

// A family member's preview model: dressed in the character's current skins whenever it shows.
class CharacterPreview : public QLMonoBehaviour {
public:
    engine::Ref<CharacterSkinController> skinController;

    void OnEnable() override;
    static void Describe(engine::Fields<CharacterPreview>& f);
};
