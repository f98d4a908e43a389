#pragma once
#include "engine/content/Asset.h"

// The store's products; the game sells none yet.
class IAPConfig : public engine::Asset {};
