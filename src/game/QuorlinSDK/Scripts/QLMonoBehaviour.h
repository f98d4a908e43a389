#pragma once
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class GameManager;
class EventGlobalManager;
class ConfigManager;

// The base of the game's components: cached access to the three central managers.
class QLMonoBehaviour : public engine::Component {
public:
    // The managers, or null while they do not exist (or once the game quits); never creates one.
    GameManager* Gm();
    EventGlobalManager* Evm();
    ConfigManager* Cfg();

    // Pool hooks; nothing calls them and nothing overrides them.
    virtual void OnSpawned() {}
    virtual void OnDespawned() {}

private:
    engine::Ref<GameManager> _gameManager;
    engine::Ref<EventGlobalManager> _eventGlobalManager;
    engine::Ref<ConfigManager> _cfg;
};
