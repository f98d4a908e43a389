/*
 * Works out the state of a level's quests from the saved progress, which is asked by level quest
 * id and level number. GetCurrentMainQuests lists what can be offered, TryGetLevelQuest leads from
 * a quest back to its entry in the level, and IsLevelComplete tells when the level is over.
 */
#include "Scripts/Level/LevelConfig.h"

#include <algorithm>

#include "Scripts/Config/SkinConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "engine/content/Fields.h"

namespace {
// The saved level progress; a stand-alone record when no game runs (tools, tests of content).
UserLevelData& Progress() {
    static UserLevelData none;
    return GameManager::HasInstance() ? GameManager::Instance()->data.userLevelData : none;
}
}  // namespace

std::vector<QuestConfig*> LevelConfig::GetCurrentMainQuests(int level) const {
    UserLevelData& progress = Progress();
    std::vector<QuestConfig*> out;
    for (const LevelQuestConfig* q : quests) {
        if (!q || progress.IsLevelQuestComplete(q->levelQuestId, level)) continue;
        // An entry with no requirements is ready at once, as all_of is true for an empty list, and
        // a null requirement counts as met. If B requires A, B is left out until A is done in this
        // level.
        const bool ready = std::all_of(q->requiredQuests.begin(), q->requiredQuests.end(), [&](const LevelQuestConfig* r) {
            return !r || progress.IsLevelQuestComplete(r->levelQuestId, level);
        });
        // Several entries can run the same main quest; it is offered once, at the place of the
        // first ready one.
        if (ready && q->mainQuest && std::find(out.begin(), out.end(), q->mainQuest) == out.end()) {
            out.push_back(q->mainQuest);
        }
    }
    return out;
}

bool LevelConfig::TryGetLevelQuest(const QuestConfig* questConfig, LevelQuestConfig*& levelQuest) const {
    // Cleared first, so the caller's pointer is null after a false return.
    levelQuest = nullptr;
    for (LevelQuestConfig* q : quests) {
        // Without the test on `questConfig`, a null one would match an entry that has no main
        // quest.
        if (q && questConfig && q->mainQuest == questConfig) {
            levelQuest = q;
            return true;
        }
    }
    return false;
}

bool LevelConfig::IsLevelComplete(int level) const {
    UserLevelData& progress = Progress();
    return std::all_of(quests.begin(), quests.end(), [&](const LevelQuestConfig* q) {
        // A null entry counts as done; otherwise it would hold the level open for good.
        return !q || progress.IsLevelQuestComplete(q->levelQuestId, level);
    });
}

void LevelNPCData::Describe(engine::Fields<LevelNPCData>& f) {
    using D = LevelNPCData;
    f("needFather", &D::needFather)("needSister", &D::needSister)("fatherCanWandering", &D::fatherCanWandering);
    f("sisterCanWandering", &D::sisterCanWandering)("sisterInitAction", &D::sisterInitAction);
    f("fatherInitAction", &D::fatherInitAction)("overrideSisterClothes", &D::overrideSisterClothes);
    f("overrideFatherClothes", &D::overrideFatherClothes)("sisterSkin", &D::sisterSkin)("fatherSkin", &D::fatherSkin);
}

void LevelConfig::Describe(engine::Fields<LevelConfig>& f) {
    f("quests", &LevelConfig::quests)("randomEvents", &LevelConfig::randomEvents)("npcData", &LevelConfig::npcData);
    f("timeOfDay", &LevelConfig::timeOfDay);
}

void LevelQuestConfig::Describe(engine::Fields<LevelQuestConfig>& f) {
    f("levelQuestId", &LevelQuestConfig::levelQuestId)("trackId", &LevelQuestConfig::trackId);
    f("mainQuest", &LevelQuestConfig::mainQuest)("requiredQuests", &LevelQuestConfig::requiredQuests);
    f("rewards", &LevelQuestConfig::rewards);
}

ENGINE_REGISTER(LevelConfig);
ENGINE_REGISTER(LevelQuestConfig);
