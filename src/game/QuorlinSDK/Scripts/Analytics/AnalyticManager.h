#pragma once
#include <functional>
#include <string>

#include "engine/core/Enum.h"

class QuestConfig;
class IInteractable;

ENGINE_ENUM(Currency, int, Money = 0, Star = 1)
ENGINE_ENUM(GameMode, int, Normal = 0)

// The game's analytics front: turns game facts into analytics events. For now every event goes
// straight to the analytics service; the publisher's queueing library comes with the analytics
// work. The once-per-save reports (tutorial funnel, quest steps) keep their keys in the save.
class AnalyticManager {
public:
    // Asks the analytics service to get ready; onReady runs once when it is.
    static void Init(std::function<void()> onReady);
    // Init has found the service ready in this run.
    static bool IsServiceInitialized();

    // Reports a tutorial-funnel step the first time this save reaches it.
    static void TrackTutFunnel(const std::string& id);
    static void LogEarnCurrency(Currency currency, double value, const std::string& position);
    static void LogSpendCurrency(Currency currency, double value, const std::string& position);
    static void LogLevelStart(int level, GameMode modePlay);
    // Reports the win, then the level's first-win rate once.
    static void LogLevelWin(int level, GameMode modePlay, double timePlay);
    static void LogFirstWinRate(double rate, int level, GameMode gameMode);
    // The level reached, as a user property; nothing before the service is initialised.
    static void UpdateLevelReach(int level);
    // Heard on every completed main quest: raises the player's LevelProperties by one.
    static void CountMainQuest(QuestConfig* quest);
    static void SetBeaconUserProperties(const std::string& name, const std::string& value);
    // Reports a quest step the first time this player completes it.
    static void TrackCompleteStep(int stepIndex, int questId);
    // A tap on a quest target's world indicator.
    static void TrackIndicatorClick(const std::string& questId, int stepIndex);
    // A use of an object ("select_content", type "interact"), named by its scene object.
    static void TrackObjectInteract(IInteractable* interactable);
    static void TrackObjectInteract(const std::string& interactName);
    // A use of an object by tapping it (type "raycast_interact").
    static void TrackObjectRaycastInteract(IInteractable* interactable);
    // The role choice: shown, refused, a role chosen (by its CharacterId name).
    static void TrackSwitchRoleShow();
    static void TrackSwitchRoleNoThanks();
    static void TrackSwitchRoleSwitched(const std::string& character);
};
