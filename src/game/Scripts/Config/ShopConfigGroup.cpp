#include "Scripts/Config/ShopConfigGroup.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(ShopConfigGroup);
