/*
 * Registers the quest list, whose entries are pointers to quest configs.
 */
#include "Scripts/Config/QuestConfigGroup.h"

#include "engine/content/Fields.h"

void QuestConfigGroup::Describe(engine::Fields<QuestConfigGroup>& f) { f("allQuests", &QuestConfigGroup::allQuests); }

ENGINE_REGISTER(QuestConfigGroup);
