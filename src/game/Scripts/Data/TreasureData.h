#pragma once
#include <string>
#include <vector>

#include "Scripts/Data/ChestType.h"
#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Utils/SerializedDictionary.h"

template <class T>
class SaveFields;

// The treasure hunt: chests opened, keys found and keys held per chest type.
class TreasureData {
public:
    std::vector<std::string> openedChests;
    std::vector<std::string> foundKeys;
    SerializedDictionary<ChestType, int> keyQuantityMap;

    bool IsChestOpened(const std::string& chestId) const;
    void OnChestOpened(const std::string& chestId);
    bool IsKeyFound(const std::string& keyId) const;
    void OnKeyFound(const std::string& keyId);
    // 0 for a type with no entry.
    int GetKeyQuantity(ChestType type) const;
    void AddKey(ChestType type);
    // Every chest type gets an entry.
    void VerifyData();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const TreasureData&) const = default;
    static void DescribeSave(SaveFields<TreasureData>& f);
};
