#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"

// The game's central manager (money, stars, the session, the saved game and start-up).
// Its state and start-up arrive with the start-up work; for now it only exists.
class GameManager : public Singleton<GameManager> {};
