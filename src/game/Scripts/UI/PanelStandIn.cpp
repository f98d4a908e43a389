/*
 * Tracks whether the HUD counts as shown and pays quest rewards while it does. ShowPlayScreen sets
 * that state and subscribes to quest completion; the callback checks the state and hands the quest
 * to PayQuestReward, which adds money and stars through the GameManager.
 */
#include "Scripts/UI/PanelStandIn.h"

#include "Scripts/Ads/AdManager.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/LoadingManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"

namespace panel_stand_in {
namespace {
// The runtime in which the HUD was shown; a new runtime starts without it.
uint64_t g_shownGeneration = 0;
}  // namespace

void ShowPlayScreen() {
    SetPlayScreenShown(true);
    // Only the address matters: it is the key of the subscription.
    static const char key = 0;
    if (QuestManager* quests = QuestManager::Instance()) {
        quests->onCompleteQuest.Add(&key, [](QuestConfig* q) {
            // Tested at completion time, since SetPlayScreenShown(false) leaves the subscription
            // in place.
            if (PlayScreenShown()) PayQuestReward(q);
        }, quests);
    }
}

void PayQuestReward(QuestConfig* questConfig) {
    if (!questConfig || questConfig->MoneyReward < 1 || !GameManager::HasInstance()) return;
    const ConfigManager* cfg = ConfigManager::Instance();
    // Falls back to 2 stars when any link of the config chain is missing.
    const int stars = cfg && cfg->gameCfg && cfg->gameCfg->extraFeatureConfig
                          ? cfg->gameCfg->extraFeatureConfig->questStarReward
                          : 2;
    GameManager* gm = GameManager::Instance();
    gm->AddMoney(questConfig->MoneyReward, "CompleteQuest", true);
    gm->AddStar(stars, "CompleteQuest", true);
}

// Zero means not shown. A HUD shown in generation 3 no longer counts in generation 4, without any
// reset.
bool PlayScreenShown() { return g_shownGeneration != 0 && g_shownGeneration == engine::Runtime::Generation(); }

void SetPlayScreenShown(bool shown) { g_shownGeneration = shown ? engine::Runtime::Generation() : 0; }

}  // namespace panel_stand_in
