/*
 * Registers onChew as a content field, so that a scene can wire listeners to it.
 */
#include "Scripts/Utils/Helper/EatingEventHandler.h"

#include "engine/content/Fields.h"

void EatingEventHandler::Describe(engine::Fields<EatingEventHandler>& f) { f("onChew", &EatingEventHandler::onChew); }

ENGINE_REGISTER(EatingEventHandler);
