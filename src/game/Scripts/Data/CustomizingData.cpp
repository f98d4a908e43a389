/*
 * Keeps each item's unlocked skins and its current one, and brings the save in line with the
 * catalogue. Checking the catalogue adds what is missing and keeps the player's choices, so it can
 * be repeated. Player changes go through ChangeItemCurrentSkin, which stores first and then tells
 * listeners.
 */
#include "Scripts/Data/CustomizingData.h"

#include <algorithm>

#include "Scripts/Config/CustomizableItemConfigGroup.h"
#include "Scripts/Data/SaveCodec.h"
#include "Scripts/EventGlobalManager.h"

bool CustomizingData::IsSkinUnlocked(const std::string& itemId, int skinIndex) const {
    const UnlockedSkinDataPerItem* item = unlockedItems.Find(itemId);
    if (!item) return false;
    return std::find(item->unlockedSkins.begin(), item->unlockedSkins.end(), skinIndex) != item->unlockedSkins.end();
}

void CustomizingData::UnlockSkin(const std::string& itemId, int skinIndex) {
    unlockedItems[itemId].unlockedSkins.push_back(skinIndex);
    // The unlock is stored first, so listeners to the change already see the skin as owned.
    ChangeItemCurrentSkin(itemId, skinIndex);
}

void CustomizingData::ChangeItemCurrentSkin(const std::string& itemId, int skinIndex) {
    currentCustomizingItemData.Set(itemId, skinIndex);
    if (EventGlobalManager* hub = EventGlobalManager::Instance())
        hub->onCustomizingItemConfig.Invoke(itemId, skinIndex);
}

void CustomizingData::InitCustomizeDataForItem(const CustomizeSkinData& skin, const std::string& itemId) {
    if (skin.needUnlock) return;
    // The check keeps repeated runs from listing a free skin twice.
    if (!IsSkinUnlocked(itemId, skin.skinIndex)) unlockedItems[itemId].unlockedSkins.push_back(skin.skinIndex);
    // Only fills a gap: with free skins 0 and 2 and nothing current, 0 is set and 2 leaves it
    // alone. No event is sent.
    currentCustomizingItemData.TryAdd(itemId, skin.skinIndex);
}

void CustomizingData::VerifyData(const CustomizableItemConfigGroup* group) {
    if (!group) return;
    auto verify = [this](const CustomizableItemConfig* item) {
        if (!item) return;
        // Items without a free skin still get an entry here, with an empty list.
        unlockedItems.TryAdd(item->itemId, UnlockedSkinDataPerItem{});
        for (const CustomizeSkinData& skin : item->skinsData) InitCustomizeDataForItem(skin, item->itemId);
    };
    for (const CustomizableInteriorConfig* item : group->customizableInteriors) verify(item);
    for (const CustomizableItemConfig* item : group->otherCustomizableItems) verify(item);
}

void UnlockedSkinDataPerItem::DescribeSave(SaveFields<UnlockedSkinDataPerItem>& f) {
    f("unlockedSkins", &UnlockedSkinDataPerItem::unlockedSkins);
}

void CustomizingData::DescribeSave(SaveFields<CustomizingData>& f) {
    f("currentCustomizingItemData", &CustomizingData::currentCustomizingItemData);
    f("unlockedItems", &CustomizingData::unlockedItems);
}
