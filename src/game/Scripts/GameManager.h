#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Data/GameData.h"

// The game's central manager (money, stars, the session, the saved game and start-up).
// For now it holds the saved game; its operations and start-up arrive with the start-up work.
class GameManager : public Singleton<GameManager> {
public:
    // The one live saved game, changed in place by every feature.
    GameData data;
};
