#include "Scripts/Level/LevelManager.h"

#include <algorithm>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelConfigGroup.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Panels/ScreenLevelComplete.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/core/Saturating.h"

namespace {
// Only called where the game manager has been checked (quests can end while the game quits).
GameData& Data() { return GameManager::Instance()->data; }
const GameConfig* Config() {
    const ConfigManager* cfg = ConfigManager::Instance();
    return cfg ? cfg->gameCfg : nullptr;
}
}  // namespace

void LevelManager::OnStart() { ListenToQuests(); }

void LevelManager::ListenToQuests() {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    // Once per quest manager: a second call (Init after OnStart) keeps the listeners it has.
    if (!_questRemoved) _questRemoved = quests->onRemoveCompletedQuest.Connect(this, &LevelManager::HandleQuestRemoved);
    if (!_stepCompleted) _stepCompleted = quests->onCompleteStep.Connect(this, &LevelManager::CompleteStep);
}

void LevelManager::Init() {
    ListenToQuests();
    // A level starts with nothing carried, focused or viewed.
    if (!interactData) interactData = InteractData::FromContent(engine::Runtime::Current().GetContent());
    if (interactData) interactData->Clear();
    if (const GameConfig* cfg = Config(); cfg && cfg->gameplayConfig) {
        for (QuestStepConfig* step : cfg->gameplayConfig->questStepsNeedResetOnStartLevel) {
            if (step) step->ResetExternal();
        }
    }
    engine::Routines::Start(LoadLevel());
}

engine::Routine LevelManager::LoadLevel() {
    engine::Ref<LevelManager> self = this;
    if (AudioAssistant* audio = AudioAssistant::Instance.Get()) audio->PlayRandomMusic();
    co_await engine::NextFixedStep{};
    if (!self || !GameManager::HasInstance()) co_return;
    GameData& data = Data();
    // A level number below the first (a bad save) plays the first level.
    if (data.userLevelData.Level() < 0) data.userLevelData.SetLevel(0);
    const int level = data.userLevelData.Level();
    engine::Log::Info("load level " + std::to_string(level));

    const GameConfig* cfg = Config();
    LevelConfigGroup* group =
        cfg && cfg->levelGroupContainer ? cfg->levelGroupContainer->GetLevelConfigGroup() : nullptr;
    LevelConfig* levelConfig = nullptr;
    if (group && group->TryGetLevel(level, levelConfig)) {
        // Only a level that exists is started and played (and reported so).
        std::vector<int>& started = data.userLevelData.startedLevels;
        if (std::find(started.begin(), started.end(), level) == started.end()) {
            started.push_back(level);
            data.userLevelData.timePlayCurrentLevel = 0;
            AnalyticManager::LogLevelStart(level, GameMode::Normal);
        }
        // Every load of a level is a play of it, so its first-win rate has a count to divide by.
        int& playCount = data.user.GetLevelWinRateData(level).playCount;
        playCount = engine::SaturatingAdd(playCount, 1);
        _currentLevelConfig = levelConfig;
        onLevelLoaded.Invoke(levelConfig);
        UpdateMainQuests(levelConfig, level);
        // A level whose quests are all done already (a save from its last moment) ends now
        // rather than never.
        if (_currentLevelConfig == levelConfig && levelConfig->IsLevelComplete(level)) FinishLevel(level);
    } else {
        engine::Log::Warning("level " + std::to_string(level) + " is past the last level; no quests are offered");
        QLDebug::LogError("Out of level");
    }

    const int magicBeanLevel = cfg && cfg->extraFeatureConfig ? cfg->extraFeatureConfig->levelAppearMagicBeanQuest : 3;
    InventoryData& inventory = data.user.inventoryData;
    if (!inventory.isFirstMagicBeanQuestAppeared && level >= magicBeanLevel)
        inventory.isFirstMagicBeanQuestAppeared = true;
}

void LevelManager::UpdateMainQuests(LevelConfig* levelConfig, int level) {
    QuestManager* quests = QuestManager::Instance();
    if (quests && levelConfig) quests->AddQuestsRange(levelConfig->GetCurrentMainQuests(level), true);
}

void LevelManager::HandleQuestRemoved(QuestConfig* questConfig) {
    if (!_currentLevelConfig || !GameManager::HasInstance()) return;
    UserLevelData& progress = Data().userLevelData;
    const int level = progress.Level();
    LevelQuestConfig* entry = nullptr;
    if (_currentLevelConfig->TryGetLevelQuest(questConfig, entry))
        progress.CompleteLevelQuest(entry->levelQuestId, level);
    if (_currentLevelConfig->IsLevelComplete(level)) {
        FinishLevel(level);
    } else {
        RestartFollowUp();
    }
}

void LevelManager::FinishLevel(int level) {
    UserLevelData& progress = Data().userLevelData;
    engine::Log::Info("level " + std::to_string(level) + " complete");
    AnalyticManager::LogLevelWin(level, GameMode::Normal, progress.timePlayCurrentLevel);
    progress.SetLevel(engine::SaturatingAdd(level, 1));
    _currentLevelConfig = nullptr;
    RestartFollowUp();
}

void LevelManager::RestartFollowUp() {
    // One follow-up at a time, counted from the last removal: quests ending together, or a
    // quest ending just before the level's last one, never bring the next level early or twice.
    engine::StopRoutine(_followUp);
    _followUp = engine::StartRoutine(this, DelayProcessQuestCompleted());
}

engine::Routine LevelManager::DelayProcessQuestCompleted() {
    co_await Yielders::Get(kNextLevelDelay);
    if (!GameManager::HasInstance()) co_return;
    if (_currentLevelConfig) {
        UpdateMainQuests(_currentLevelConfig, Data().userLevelData.Level());
        co_return;
    }
    // The finished level ends behind the level-complete cover, which reloads the gameplay scene
    // and starts the next level; a cover already on its way is left to it. Without the cover (a
    // game with no UI) the next level loads at once.
    if (ScreenLevelComplete::Instance()) co_return;
    GUIManager* gui = GUIManager::TryInstance();
    if (gui && gui->GetTemplate(UiPanelType::ScreenLevelComplete) && ScreenLevelComplete::Show()) co_return;
    engine::Routines::Start(LoadLevel());
}

void LevelManager::CompleteStep(QuestStepConfig* stepConfig) {
    QuestManager* quests = QuestManager::Instance();
    if (!quests) return;
    const auto& active = quests->ActiveQuests();
    const auto it = std::find_if(active.begin(), active.end(),
                                 [stepConfig](const QuestConfig* q) { return q && q->ContainStep(stepConfig); });
    if (it == active.end()) {
        QLDebug::Log("Do not contain quest has step: " + (stepConfig ? stepConfig->name : std::string()));
        return;
    }
    LevelQuestConfig* entry = nullptr;
    if (_currentLevelConfig && _currentLevelConfig->TryGetLevelQuest(*it, entry)) {
        AnalyticManager::TrackCompleteStep(stepConfig->StepIndex(), entry->trackId);
    }
}

void LevelManager::OnUpdate() {
    if (!GameManager::HasInstance()) return;
    GameData& data = Data();
    data.userLevelData.timePlayCurrentLevel += engine::Runtime::Current().GetTime().deltaTime;
    if (data.userLevelData.timePlayCurrentLevel > kOnboardingSeconds && !data.user.doneFirstOnboarding) {
        data.user.doneFirstOnboarding = true;
        if (EventGlobalManager* hub = EventGlobalManager::Instance()) hub->onDoneOnBoarding.Invoke();
    }
}

ENGINE_REGISTER(LevelManager);
