#pragma once
#include "engine/content/Asset.h"

// What the online shop sells.
class ShopConfigGroup : public engine::Asset {};
