#include "Scripts/Config/PetConfigGroup.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(PetConfigGroup);
