/*
 * Picks a random skin that is still locked for an item. The shorter overload supplies the current
 * game's customisation data; the longer one gathers the locked skins and draws one of them.
 */
#include "Scripts/Config/CustomizableItemConfig.h"

#include "Scripts/Data/CustomizingData.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

bool CustomizableItemConfig::TryGetRandomLockedSkin(const CustomizeSkinData*& skin) const {
    // Cleared first, so the caller gets null even when there is no GameManager.
    skin = nullptr;
    const GameManager* gm = GameManager::Instance();
    return gm && TryGetRandomLockedSkin(gm->data.customizingData, skin);
}

bool CustomizableItemConfig::TryGetRandomLockedSkin(const CustomizingData& saved,
                                                    const CustomizeSkinData*& skin) const {
    std::vector<const CustomizeSkinData*> locked;
    for (const CustomizeSkinData& s : skinsData) {
        // The pointers lead into skinsData, so a returned skin is valid only while that vector is
        // left unchanged.
        if (s.needUnlock && !saved.IsSkinUnlocked(itemId, s.skinIndex)) locked.push_back(&s);
    }
    // The empty case is handled before the draw, since a range of 0 to 0 holds no index to pick.
    skin = locked.empty()
               ? nullptr
               : locked[static_cast<size_t>(engine::Random::Global().Range(0, static_cast<int>(locked.size())))];
    return skin != nullptr;
}

void CustomizableItemConfig::Describe(engine::Fields<CustomizableItemConfig>& f) {
    f("itemId", &CustomizableItemConfig::itemId)("skinsData", &CustomizableItemConfig::skinsData);
}

ENGINE_REGISTER(CustomizableItemConfig);
