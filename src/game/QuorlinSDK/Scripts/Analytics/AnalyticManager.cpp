/*
 * Turns game happenings into analytics events and user properties, all sent through the current
 * service registry. Save records reach it through static relays hooked up during static
 * initialisation, so they need not know about analytics. User properties are sent only after Init
 * has found the service available in the present runtime; events are passed on without that check.
 * Events that must be sent once per player leave their key in the user's save data, which is
 * looked up first.
 */
#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"

#include <algorithm>

#include "Scripts/Data/LevelWinRateData.h"
#include "Scripts/Data/UserLevelData.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/core/Saturating.h"
#include "engine/runtime/Runtime.h"
#include "services/registry/ServiceRegistry.h"

namespace {

// The runtime whose Init found the service ready; a new runtime starts uninitialised.
uint64_t g_initializedGeneration = 0;

services::AnalyticsService& Service() { return services::ServiceRegistry::Current().Analytics(); }

// Null when there is no game manager; callers then skip whatever depends on the save data.
GameData::UserData* User() {
    GameManager* gm = GameManager::TryInstance();
    return gm ? &gm->data.user : nullptr;
}

// The save records raise what is reported about them; hearing it here keeps them free of analytics.
// Both relays are static and these listeners are plain functions, so nothing ever removes them.
const bool g_hearingSaveRecords = [] {
    UserLevelData::onLevelSet.Add(&AnalyticManager::UpdateLevelReach);
    // The plus sign turns the lambda into a plain function pointer. A value set before the service
    // is ready is dropped, not queued.
    GameData::UserData::onLevelPropertiesSet.Add(+[](int value) {
        if (AnalyticManager::IsServiceInitialized())
            Service().SetUserProperty("level_properties", std::to_string(value));
    });
    LevelWinRateData::onFirstWin.Add(&AnalyticManager::LogFirstWinRate);
    return true;
}();

// True only when the key was new, so callers can record and test in one step.
bool AddOnce(std::vector<std::string>& keys, const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
    keys.push_back(key);
    return true;
}

void LogCurrency(const char* event, Currency currency, double value, const std::string& position) {
    Service().LogEvent(event, {{"position", position}, {"volume", value}, {"currency", engine::EnumName(currency)}});
}

}  // namespace

void AnalyticManager::Init(std::function<void()> onReady) {
    Service().CheckAndFixDependencies().Then([onReady = std::move(onReady)](const services::DependencyStatus& s) {
        // On failure onReady is not called and the generation stays as it was, so user properties
        // remain unsent.
        if (s != services::DependencyStatus::Available) {
            engine::Log::Error("analytics is not available");
            return;
        }
        // Recorded before onReady runs, so the callback can already set user properties.
        g_initializedGeneration = engine::Runtime::Generation();
        if (onReady) onReady();
    });
}

bool AnalyticManager::IsServiceInitialized() {
    // Zero means no Init has succeeded yet. Readiness recorded under generation 3 does not count
    // once the generation is 4, until Init succeeds again.
    return g_initializedGeneration != 0 && g_initializedGeneration == engine::Runtime::Generation();
}

void AnalyticManager::TrackTutFunnel(const std::string& id) {
    GameData::UserData* user = User();
    // The id is stored before the event is logged, so a repeated call with the same id sends
    // nothing; without save data nothing is sent either.
    if (!user || !AddOnce(user->trackedTutFunnelIds, id)) return;
    const double since = engine::Runtime::Current().GetTime().time;
    Service().LogEvent("tarnel_tutorial_complete", {{"tut_id", id}, {"time", since}});
}

void AnalyticManager::LogEarnCurrency(Currency currency, double value, const std::string& position) {
    LogCurrency("tarnel_earn_currency", currency, value, position);
}

void AnalyticManager::LogSpendCurrency(Currency currency, double value, const std::string& position) {
    LogCurrency("tarnel_spend_currency", currency, value, position);
}

void AnalyticManager::LogLevelStart(int level, GameMode modePlay) {
    Service().LogEvent("tarnel_level_start", {{"level", int64_t{level}}, {"mode_play", engine::EnumName(modePlay)}});
}

void AnalyticManager::LogLevelWin(int level, GameMode modePlay, double timePlay) {
    Service().LogEvent("tarnel_level_win",
                       {{"time_play", timePlay}, {"level", int64_t{level}}, {"mode_play", engine::EnumName(modePlay)}});
    // The win event goes out first; if the record then raises onFirstWin, LogFirstWinRate reports
    // it as a separate event.
    if (GameData::UserData* user = User()) user->GetLevelWinRateData(level).TryTrackWinRate(level, modePlay);
}

void AnalyticManager::LogFirstWinRate(double rate, int level, GameMode gameMode) {
    Service().LogEvent("tarnel_first_winrate",
                       {{"first_winrate", rate}, {"level", int64_t{level}}, {"mode_play", engine::EnumName(gameMode)}});
}

void AnalyticManager::UpdateLevelReach(int level) {
    if (!IsServiceInitialized()) return;
    Service().SetUserProperty("level_reach", std::to_string(level));
}

void AnalyticManager::CountMainQuest(QuestConfig*) {
    // The quest itself is not used: each call adds one, and the sum stops at the integer maximum
    // instead of wrapping. The new value is reported by the onLevelPropertiesSet listener above.
    if (GameData::UserData* user = User()) user->SetLevelProperties(engine::SaturatingAdd(user->LevelProperties(), 1));
}

void AnalyticManager::SetBeaconUserProperties(const std::string& name, const std::string& value) {
    if (!IsServiceInitialized()) return;
    Service().SetUserProperty(name, value);
}

void AnalyticManager::TrackIndicatorClick(const std::string& questId, int stepIndex) {
    Service().LogEvent("indicator_click", {{"quest", questId}, {"step", int64_t{stepIndex}}});
}

void AnalyticManager::TrackCompleteStep(int stepIndex, int questId) {
    GameData::UserData* user = User();
    // The key puts the quest first, although the step is the first parameter: step 3 of quest 12
    // gives "12_3". The underscore keeps it apart from step 23 of quest 1, "1_23".
    if (!user || !AddOnce(user->completeQuestSteps, std::to_string(questId) + "_" + std::to_string(stepIndex))) {
        return;
    }
    Service().LogEvent("complete_step", {{"quest", int64_t{questId}}, {"step", int64_t{stepIndex}}});
}

namespace {
void LogSelectContent(const std::string& contentId, const char* contentType) {
    // Whole minutes of play since launch.
    const auto minute = static_cast<int64_t>(engine::Time::UnscaledTime() / 60.0);
    Service().LogEvent("select_content",
                       {{"content_id", contentId}, {"content_type", std::string(contentType)}, {"minute", minute}});
}

std::string NameOf(IInteractable* interactable) {
    engine::SceneObject* obj = interactable ? interactable->Context() : nullptr;
    // An interactable without a scene object is still reported, with an empty content id.
    return obj ? obj->name : std::string();
}
}  // namespace

void AnalyticManager::TrackObjectInteract(IInteractable* interactable) {
    if (interactable) LogSelectContent(NameOf(interactable), "interact");
}

void AnalyticManager::TrackObjectInteract(const std::string& interactName) {
    LogSelectContent(interactName, "interact");
}

void AnalyticManager::TrackObjectRaycastInteract(IInteractable* interactable) {
    // The same event as a direct interaction; only the content type tells the two apart.
    if (interactable) LogSelectContent(NameOf(interactable), "raycast_interact");
}

void AnalyticManager::TrackSwitchRoleShow() { Service().LogEvent("Switch_Role_Show", {}); }

void AnalyticManager::TrackSwitchRoleNoThanks() { Service().LogEvent("Switch_Role_No_Thanks", {}); }

void AnalyticManager::TrackSwitchRoleSwitched(const std::string& character) {
    Service().LogEvent("Switch_Role_Switched", {{"id", character}});
}
