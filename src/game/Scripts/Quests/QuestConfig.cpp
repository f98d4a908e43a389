/*
 * Registers the quest asset type so the engine knows it.
 */
#include "Scripts/Quests/QuestConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(QuestConfig);
