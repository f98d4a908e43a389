#include "Scripts/Gameplay/Interact/SmartPhone.h"

#include "engine/content/Fields.h"

void SmartPhone::Describe(engine::Fields<SmartPhone>& f) { f.Inherit<BasePickableItem>(); }

ENGINE_REGISTER(SmartPhone);
