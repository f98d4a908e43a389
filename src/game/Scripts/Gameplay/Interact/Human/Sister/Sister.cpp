#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"

#include "Scripts/Level/LevelConfig.h"
#include "engine/content/Fields.h"

void Sister::Init(const LevelNPCData&) { BaseNPC::Init(); }

void Sister::Describe(engine::Fields<Sister>& f) { f.Inherit<BaseNPC>(); }

ENGINE_REGISTER(Sister);
