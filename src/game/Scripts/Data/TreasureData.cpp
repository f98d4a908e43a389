/*
 * Keeps the treasure hunt's progress: two lists of ids, each id stored once, and a key count per
 * chest type. Finding a key and holding one are booked by separate calls, and neither touches the
 * other's data.
 */
#include "Scripts/Data/TreasureData.h"

#include <algorithm>

#include "Scripts/Data/SaveCodec.h"
#include "engine/core/Saturating.h"

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

bool TreasureData::IsChestOpened(const std::string& chestId) const { return Contains(openedChests, chestId); }

void TreasureData::OnChestOpened(const std::string& chestId) {
    if (!IsChestOpened(chestId)) openedChests.push_back(chestId);
}

bool TreasureData::IsKeyFound(const std::string& keyId) const { return Contains(foundKeys, keyId); }

void TreasureData::OnKeyFound(const std::string& keyId) {
    if (!IsKeyFound(keyId)) foundKeys.push_back(keyId);
}

int TreasureData::GetKeyQuantity(ChestType type) const {
    const int* n = keyQuantityMap.Find(type);
    return n ? *n : 0;
}

void TreasureData::AddKey(ChestType type) {
    // The reference writes straight into the map; a count at the int limit stays there instead of
    // wrapping.
    int& keys = keyQuantityMap[type];
    keys = engine::SaturatingAdd(keys, 1);
}

void TreasureData::VerifyData() {
    // The loop runs over the enum itself, so a type missing from an older save gets its 0 here.
    for (ChestType type : engine::EnumValues<ChestType>()) keyQuantityMap.TryAdd(type, 0);
}

void TreasureData::DescribeSave(SaveFields<TreasureData>& f) {
    f("openedChests", &TreasureData::openedChests)("foundKeys", &TreasureData::foundKeys);
    f("keyQuantityMap", &TreasureData::keyQuantityMap);
}
