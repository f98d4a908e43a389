#pragma once
#include "engine/content/Asset.h"

// The toy gun's ammunition and reloads.
class NerfGunConfig : public engine::Asset {};
