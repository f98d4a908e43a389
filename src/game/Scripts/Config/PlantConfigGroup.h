#pragma once
#include "engine/content/Asset.h"

// The garden's plants, seeds and growing values.
class PlantConfigGroup : public engine::Asset {};
