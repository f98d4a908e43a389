#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/OrderedDictionary.h"

class CustomizableItemConfigGroup;
struct CustomizeSkinData;
template <class T>
class SaveFields;

// The skin indexes unlocked for one customisable item.
struct UnlockedSkinDataPerItem {
    std::vector<int> unlockedSkins;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const UnlockedSkinDataPerItem&) const = default;
    static void DescribeSave(SaveFields<UnlockedSkinDataPerItem>& f);
};

// The skins of the house's customisable items: the one in use and the ones unlocked, by item id.
class CustomizingData {
public:
    OrderedDictionary<std::string, int> currentCustomizingItemData;
    OrderedDictionary<std::string, UnlockedSkinDataPerItem> unlockedItems;

    bool IsSkinUnlocked(const std::string& itemId, int skinIndex) const;
    // Appends the index to the item's unlocked list (again if already there) and makes it current.
    void UnlockSkin(const std::string& itemId, int skinIndex);
    // Makes the index current and tells the customised objects.
    void ChangeItemCurrentSkin(const std::string& itemId, int skinIndex);
    // For a free skin: unlocks it once, and makes it current when the item has no current skin.
    void InitCustomizeDataForItem(const CustomizeSkinData& skin, const std::string& itemId);
    // Gives every catalogued item an entry, unlocks every free skin and makes the first free skin
    // current where none is; interiors first, then the other items.
    void VerifyData(const CustomizableItemConfigGroup* group);

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const CustomizingData&) const = default;
    static void DescribeSave(SaveFields<CustomizingData>& f);
};
