/*
 * Registers the quest step asset type so the engine knows it.
 */
#include "Scripts/Quests/QuestStepConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(QuestStepConfig);
