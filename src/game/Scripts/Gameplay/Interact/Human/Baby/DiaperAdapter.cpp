/*
 * Keeps the visible diaper model in step with the baby's current trouser skin. Refresh reads the
 * skin id from the save and switches the models; it runs on enabling and after a matching skin
 * change.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/DiaperAdapter.h"

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void DiaperAdapter::OnEnable() {
    if (EventGlobalManager::HasInstance())
        ListenWhileEnabled(EventGlobalManager::Instance()->onChangeSkin, &DiaperAdapter::OnChangeSkin);
    // Catches a skin change made while this component was disabled and not listening.
    Refresh();
}

void DiaperAdapter::OnChangeSkin(SkinConfig* skin) {
    if (skin && skin->characterId == CharacterId::Baby && skin->skinType == SkinType::Trouser) Refresh();
}

void DiaperAdapter::Refresh() {
    if (!GameManager::HasInstance()) return;
    std::string skinId;
    // With no current skin recorded, the models stay as they are.
    if (!GameManager::Instance()->data.user.inventoryData.TryGetCurrentSkinOfCharacter(CharacterId::Baby,
                                                                                         SkinType::Trouser, skinId))
        return;
    for (const auto& [config, model] : diaperSkins) {
        // Every model is set either way, so the previous one is hidden in the same pass. An entry
        // with a null config is hidden.
        if (engine::SceneObject* m = model.Get()) m->SetActive(config && config->skinId == skinId);
    }
}

void DiaperAdapter::Describe(engine::Fields<DiaperAdapter>& f) { f("diaperSkins", &DiaperAdapter::diaperSkins); }

ENGINE_REGISTER(DiaperAdapter);
