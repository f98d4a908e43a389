/*
 * Answers what the player owns and which skins are worn, and changes both. Unlocked skins and pets
 * are lists of ids that the unlock methods extend only with new ids. Worn skins are found in two
 * steps, by character and then by skin type, and owning a skin is separate from wearing it.
 */
#include "Scripts/Data/InventoryData.h"

#include <algorithm>

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/Data/SaveCodec.h"

namespace {
// An exact comparison through the whole list; an id in other letter case is a different id.
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool InventoryData::IsSkinUnlocked(const std::string& skinId) const { return Contains(unlockedSkins, skinId); }

void InventoryData::UnlockSkin(const std::string& skinId) {
    // Unlocking twice leaves one entry. The skin is not put on; that takes SetCurrentSkin.
    if (!IsSkinUnlocked(skinId)) unlockedSkins.push_back(skinId);
}

bool InventoryData::IsPetUnlocked(const std::string& id) const { return Contains(unlockedPets, id); }

void InventoryData::UnlockPet(const std::string& id) {
    if (!IsPetUnlocked(id)) unlockedPets.push_back(id);
}

void InventoryData::SetCurrentSkin(const SkinConfig& skin) {
    // Without an entry for the character the call does nothing and creates none. Whether the skin
    // is unlocked is not checked here.
    if (CharacterSkinData* data = characterSkinDataMap.Find(skin.characterId)) {
        data->currentSkinMap.Set(skin.skinType, skin.skinId);
    }
}

bool InventoryData::TryGetCurrentSkinOfCharacter(CharacterId characterId, SkinType skinType,
                                                 std::string& skinId) const {
    // Cleared first, so a failed lookup cannot leave the caller with an id from an earlier call.
    skinId.clear();
    const CharacterSkinData* data = characterSkinDataMap.Find(characterId);
    // A missing character and a missing skin type both end as null, and so as false.
    const std::string* current = data ? data->currentSkinMap.Find(skinType) : nullptr;
    if (!current) return false;
    skinId = *current;
    return true;
}

void InventoryData::VerifyData() {
    // Props already in the map keep their state; only missing ones start as locked.
    for (PropId id : engine::EnumValues<PropId>()) propUnlockedMap.TryAdd(id, false);
}

void CharacterSkinData::DescribeSave(SaveFields<CharacterSkinData>& f) {
    f("currentSkinMap", &CharacterSkinData::currentSkinMap);
}

void InventoryData::DescribeSave(SaveFields<InventoryData>& f) {
    using C = InventoryData;
    f("unlockedSkins", &C::unlockedSkins)("characterSkinDataMap", &C::characterSkinDataMap);
    f("propUnlockedMap", &C::propUnlockedMap)("unlockedPets", &C::unlockedPets);
    f("unlockedPickableItems", &C::unlockedPickableItems);
    f("isAutomaticPetFeederUnlocked", &C::isAutomaticPetFeederUnlocked)("isFishTankUnlocked", &C::isFishTankUnlocked);
    f("isAutoCleanerUnlocked", &C::isAutoCleanerUnlocked);
    f("isFirstMagicBeanQuestAppeared", &C::isFirstMagicBeanQuestAppeared);
    // Bullets have a lower bound only, so a stored count above the starting 20 is kept.
    f("remainNerfGunBullet", &C::remainNerfGunBullet, 0)("remainHalloweenGunBullet", &C::remainHalloweenGunBullet, 0);
}
