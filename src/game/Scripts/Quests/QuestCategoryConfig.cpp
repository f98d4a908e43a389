/*
 * Registers the quest category asset and names the fields its content fills in.
 */
#include "Scripts/Quests/QuestCategoryConfig.h"

#include "engine/content/Fields.h"

void QuestCategoryConfig::Describe(engine::Fields<QuestCategoryConfig>& f) {
    f("NameLs", &QuestCategoryConfig::NameLs)("Icon", &QuestCategoryConfig::Icon);
}

ENGINE_REGISTER(QuestCategoryConfig);
