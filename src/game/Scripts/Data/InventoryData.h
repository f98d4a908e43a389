#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/CharacterId.h"
#include "Scripts/Data/PropId.h"
#include "Scripts/Data/SkinType.h"
#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/OrderedDictionary.h"

class SkinConfig;
template <class T>
class SaveFields;

// The skins a character wears now, by type.
struct CharacterSkinData {
    OrderedDictionary<SkinType, std::string> currentSkinMap;

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const CharacterSkinData&) const = default;
    static void DescribeSave(SaveFields<CharacterSkinData>& f);
};

// What the player owns: skins and the skins in use, props, pets, items and single unlocks.
class InventoryData {
public:
    std::vector<std::string> unlockedSkins;
    // An entry appears when the character's skin controller first starts.
    OrderedDictionary<CharacterId, CharacterSkinData> characterSkinDataMap;
    OrderedDictionary<PropId, bool> propUnlockedMap;
    std::vector<std::string> unlockedPets;
    std::vector<std::string> unlockedPickableItems;
    bool isAutomaticPetFeederUnlocked = false;
    bool isFishTankUnlocked = false;
    bool isAutoCleanerUnlocked = false;
    bool isFirstMagicBeanQuestAppeared = false;
    int remainNerfGunBullet = 20;
    int remainHalloweenGunBullet = 20;

    bool IsSkinUnlocked(const std::string& skinId) const;
    // Adds the id unless it is owned.
    void UnlockSkin(const std::string& skinId);
    bool IsPetUnlocked(const std::string& id) const;
    void UnlockPet(const std::string& id);
    // Makes the skin current for its character and type, when the character has an entry.
    void SetCurrentSkin(const SkinConfig& skin);
    // The skin id in use; false (and empty) when the character has none of that type.
    bool TryGetCurrentSkinOfCharacter(CharacterId characterId, SkinType skinType, std::string& skinId) const;
    // Every prop missing from propUnlockedMap is added as locked.
    void VerifyData();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const InventoryData&) const = default;
    static void DescribeSave(SaveFields<InventoryData>& f);
};
