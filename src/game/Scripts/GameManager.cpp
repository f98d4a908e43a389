#include "Scripts/GameManager.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(GameManager);
