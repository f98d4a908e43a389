/*
 * Chooses the level group to play from two remote values, and gathers the levels of both lists
 * without repeats. The remote values are read on each call and nothing is stored, so a changed
 * value counts from the next call on.
 */
#include "Scripts/Level/LevelGroupContainer.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

LevelConfigGroup* LevelGroupContainer::GetLevelConfigGroup() const {
    const std::vector<LevelConfigGroup*>& groups =
        RemoteConfigManager::onboardingIndex == 0 ? androidLevelGroups : iosLevelGroups;
    // The content holds three groups; a remote index outside them, or past a shorter list, plays
    // the first.
    const int remote = RemoteConfigManager::levelGroupIndexAndroid;
    // With two groups in the list, an index of 2 is past its end and becomes 0, as do -1 and 3.
    const int index = remote >= 0 && remote < 3 && remote < static_cast<int>(groups.size()) ? remote : 0;
    engine::Log::Info("Level Index " + std::to_string(index));
    // An empty list still leaves index 0, so emptiness is tested before the entry is read.
    return groups.empty() ? nullptr : groups[static_cast<size_t>(index)];
}

std::vector<LevelConfig*> LevelGroupContainer::AllLevels() const {
    std::vector<LevelConfig*> out;
    for (const auto* groups : {&androidLevelGroups, &iosLevelGroups}) {
        for (const LevelConfigGroup* group : *groups) {
            if (!group) continue;
            for (LevelConfig* level : group->levels) {
                if (level && std::find(out.begin(), out.end(), level) == out.end()) out.push_back(level);
            }
        }
    }
    return out;
}

void LevelGroupContainer::Describe(engine::Fields<LevelGroupContainer>& f) {
    f("androidLevelGroups", &LevelGroupContainer::androidLevelGroups);
    f("iosLevelGroups", &LevelGroupContainer::iosLevelGroups);
}

ENGINE_REGISTER(LevelGroupContainer);
