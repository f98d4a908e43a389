#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/CharacterId.h"
#include "Scripts/Data/SkinType.h"
#include "engine/core/Relay.h"

class SkinConfig;
struct CharacterSkinData;

// One wearable mesh of a model and the skin it shows.
struct SkinPropertiesData {
    SkinConfig* config = nullptr;
    engine::Ref<engine::SceneObject> mesh;

    static void Describe(engine::Fields<SkinPropertiesData>& f);
};

// Dresses a character model: one mesh per clothing slot, as saved for the character, following
// the skin changes announced while the game runs.
class CharacterSkinController : public QLMonoBehaviour {
public:
    CharacterId characterId = CharacterId::Mother;
    std::vector<SkinPropertiesData> allSkins;
    // Worn while nothing is saved; at most one per slot.
    std::vector<SkinConfig*> defaultSkins;
    // Raised after every application of skins.
    engine::Relay<> onSkinChanged;

    // Reads the character's saved skins, saving the defaults the first time, and applies them.
    void Init();
    // Applies every slot of `skinData`, then raises onSkinChanged.
    void SetUpSkin(const CharacterSkinData& skinData);

    void OnEnable() override;
    static void Describe(engine::Fields<CharacterSkinController>& f);

private:
    void OnChangeSkin(SkinConfig* skin);
    // Shows the slot's mesh of `skinId` and hides the slot's others.
    void ApplySlot(SkinType type, const std::string& skinId);
};
