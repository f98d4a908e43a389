#pragma once
#include "engine/content/Asset.h"

// The pets the game knows.
class PetConfigGroup : public engine::Asset {};
