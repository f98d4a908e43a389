/*
 * Turns the time of day of a loaded level into a sky and an announcement. Enabling the controller
 * subscribes Init to the level manager's onLevelLoaded; Init passes the level's time to
 * UpdateTime, which stores it, swaps the sky and only then tells the hub, so listeners already
 * find the new state in place.
 */
#include "Scripts/Gameplay/Time/TimeController.h"

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"

void TimeController::Init(LevelConfig* levelConfig) {
    if (levelConfig) UpdateTime(levelConfig->timeOfDay);
}

void TimeController::UpdateTime(TimeOfDay timeOfDay) {
    _currentTimeOfDay = timeOfDay;
    engine::Material* const* sky = skyboxMap.Find(timeOfDay);
    // An entry can exist with a null material, so both the lookup and its value are tested.
    if (sky && *sky) {
        engine::RenderSystem::Get().skybox = *sky;
    } else {
        engine::Log::Warning("[TimeController] No sky for " + engine::EnumName(timeOfDay) + "; the current sky stays");
    }
    if (EventGlobalManager* hub = Evm()) hub->onTimeUpdated.Invoke(timeOfDay);
}

void TimeController::OnEnable() {
    // Levels are loaded only while the game runs; outside it (a bare scene) the controller waits
    // for explicit calls and brings in no managers.
    if (!GameManager::HasInstance()) return;
    LevelManager* levels = LevelManager::Instance();
    ListenWhileEnabled(levels->onLevelLoaded, &TimeController::Init);
    // A level loaded before this point raised its event unheard, so it is applied by hand.
    if (LevelConfig* current = levels->CurrentLevelConfig()) Init(current);
}

void TimeController::Describe(engine::Fields<TimeController>& f) {
    f("skyboxMap", &TimeController::skyboxMap);
    f.Method("UpdateTime", &TimeController::UpdateTime);
}

ENGINE_REGISTER(TimeController);
