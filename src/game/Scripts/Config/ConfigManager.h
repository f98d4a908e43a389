#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"

// The registry of the game's configuration assets.
class ConfigManager : public Singleton<ConfigManager> {};
