/*
 * Turns skin ids into visible meshes. Init settles which outfit to wear, from the saved data or
 * the defaults, and SetUpSkin applies it slot by slot; later changes come in through the event hub
 * and touch a single slot. Both ways end in ApplySlot and then raise onSkinChanged, so listeners
 * see the finished state.
 */
#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

namespace {
// SetUpSkin applies only the slots listed here, so a new SkinType has to be added to be worn from
// saved data.
constexpr SkinType kSlotOrder[] = {SkinType::Hair,     SkinType::Shirt,    SkinType::Trouser,  SkinType::Glasses,
                                   SkinType::Bracelet, SkinType::Necklace, SkinType::Earrings, SkinType::Headband};
}

void SkinPropertiesData::Describe(engine::Fields<SkinPropertiesData>& f) {
    f("config", &SkinPropertiesData::config)("mesh", &SkinPropertiesData::mesh);
}

void CharacterSkinController::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->onChangeSkin, &CharacterSkinController::OnChangeSkin);
}

void CharacterSkinController::Init() {
    CharacterSkinData defaults;
    for (const SkinConfig* skin : defaultSkins) {
        if (skin) defaults.currentSkinMap.Set(skin->skinType, skin->skinId);
    }
    GameManager* gm = Gm();
    // Without a game manager there is nowhere to save, so the defaults are only worn.
    if (!gm) {
        SetUpSkin(defaults);
        return;
    }
    auto& saved = gm->data.user.inventoryData.characterSkinDataMap;
    // Defaults are stored only when the character has no entry at all; an existing entry that
    // lacks a slot is not filled up from them.
    if (!saved.ContainsKey(characterId)) saved.Set(characterId, defaults);
    SetUpSkin(*saved.Find(characterId));
}

void CharacterSkinController::SetUpSkin(const CharacterSkinData& skinData) {
    for (SkinType type : kSlotOrder) {
        const std::string* id = skinData.currentSkinMap.Find(type);
        // A slot with no id, or an empty one, keeps its meshes as they are rather than hiding
        // them.
        if (id && !id->empty()) ApplySlot(type, *id);
    }
    onSkinChanged.Invoke();
}

void CharacterSkinController::OnChangeSkin(SkinConfig* skin) {
    // Every enabled controller hears the announcement, so each drops those for other characters.
    if (!skin || skin->characterId != characterId || skin->skinId.empty()) return;
    ApplySlot(skin->skinType, skin->skinId);
    onSkinChanged.Invoke();
}

void CharacterSkinController::ApplySlot(SkinType type, const std::string& skinId) {
    for (const SkinPropertiesData& entry : allSkins) {
        if (!entry.config || entry.config->skinType != type) continue;
        // With hair entries A and B, applying B switches A off and B on; an id that matches no
        // entry hides the whole slot.
        if (engine::SceneObject* mesh = entry.mesh.Get()) mesh->SetActive(entry.config->skinId == skinId);
    }
}

void CharacterSkinController::Describe(engine::Fields<CharacterSkinController>& f) {
    f("characterId", &CharacterSkinController::characterId)("allSkins", &CharacterSkinController::allSkins);
    f("defaultSkins", &CharacterSkinController::defaultSkins);
}

ENGINE_REGISTER(CharacterSkinController);
