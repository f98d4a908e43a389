#pragma once
#include <string>

#include "engine/content/Asset.h"
#include "engine/platform/Localization.h"

// The group a quest is listed under in the quest list.
class QuestCategoryConfig : public engine::Asset {
public:
    engine::LocalizedString NameLs;
    // The content name of the category's icon.
    std::string Icon;

    static void Describe(engine::Fields<QuestCategoryConfig>& f);
};
