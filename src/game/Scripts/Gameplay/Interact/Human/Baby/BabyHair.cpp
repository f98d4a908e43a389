/*
 * Keeps the hair object's visibility in step with the baby's current shirt, when the component is
 * enabled and again at each shirt change announced for the baby. Refresh takes the current skin id
 * from the user's inventory and looks it up among the shirts of the baby's skin map.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyHair.h"

#include "Scripts/Config/BabySkinConfig.h"
#include "Scripts/Config/CharacterSkinMapConfig.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/GameConfig.h"
#include "Scripts/Config/GameplayConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void BabyHair::OnEnable() {
    if (EventGlobalManager::HasInstance())
        ListenWhileEnabled(EventGlobalManager::Instance()->onChangeSkin, &BabyHair::OnChangeSkin);
    // Catches up with a shirt changed while the component wasn't enabled.
    Refresh();
}

void BabyHair::OnChangeSkin(SkinConfig* skin) {
    // The skin passed in only filters the event; Refresh reads the inventory, which must already
    // hold the new shirt.
    if (skin && skin->characterId == CharacterId::Baby && skin->skinType == SkinType::Shirt) Refresh();
}

void BabyHair::Refresh() {
    engine::SceneObject* h = hair.Get();
    ConfigManager* cfg = Cfg();
    if (!h || !cfg || !cfg->gameCfg || !cfg->gameCfg->gameplayConfig || !GameManager::HasInstance()) return;
    const CharacterSkinMapConfig* map = cfg->gameCfg->gameplayConfig->babySkinMap;
    std::string skinId;
    if (!map || !GameManager::Instance()->data.user.inventoryData.TryGetCurrentSkinOfCharacter(CharacterId::Baby,
                                                                                                SkinType::Shirt, skinId))
        return;
    const CharacterSkinByType* shirts = map->availableSkinMap.Find(SkinType::Shirt);
    if (!shirts) return;
    for (SkinConfig* skin : shirts->skins) {
        if (!skin || skin->skinId != skinId) continue;
        auto* babySkin = dynamic_cast<BabySkinConfig*>(skin);
        // A shirt that isn't a BabySkinConfig has no flag to hide the hair, so the hair shows.
        h->SetActive(!(babySkin && babySkin->turnOffHair));
        return;
    }
}

void BabyHair::Describe(engine::Fields<BabyHair>& f) { f("hair", &BabyHair::hair); }

ENGINE_REGISTER(BabyHair);
