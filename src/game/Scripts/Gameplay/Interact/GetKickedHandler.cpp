/*
 * Lets content fill the Kickable link by name; the component runs no logic itself.
 */
#include "Scripts/Gameplay/Interact/GetKickedHandler.h"

#include "Scripts/Gameplay/Interact/Interfaces/IKickable.h"
#include "engine/content/Fields.h"

void GetKickedHandler::Describe(engine::Fields<GetKickedHandler>& f) { f("Kickable", &GetKickedHandler::Kickable); }

ENGINE_REGISTER(GetKickedHandler);
