/*
 * Draws a weighted number of extra quests for a quest number, and names the content fields behind
 * the draw. Pickers are kept between calls, so the choices are handed over only once per quest
 * number.
 */
#include "Scripts/Config/QuestRandomizeConfig.h"

#include "engine/content/Fields.h"

void AdditionalQuestWeighted::Describe(engine::Fields<AdditionalQuestWeighted>& f) {
    f("additionalCount", &AdditionalQuestWeighted::additionalCount)("weight", &AdditionalQuestWeighted::weight);
}

void AdditionalQuestChoices::Describe(engine::Fields<AdditionalQuestChoices>& f) {
    f("choices", &AdditionalQuestChoices::choices);
}

void QuestRandomizeConfig::Describe(engine::Fields<QuestRandomizeConfig>& f) {
    f("choicesByCurrentQuestNumber", &QuestRandomizeConfig::choicesByCurrentQuestNumber);
}

int QuestRandomizeConfig::GetAdditionalQuest(int currentQuestNumber) {
    const AdditionalQuestChoices* entry = choicesByCurrentQuestNumber.Find(currentQuestNumber);
    // Leaving before _pickers is indexed keeps numbers without choices from adding empty slots.
    if (!entry) return 0;
    auto& picker = _pickers[currentQuestNumber];
    if (!picker) picker = RandomWeightedPicker<AdditionalQuestWeighted>::Create(&entry->choices);
    // A failed Create leaves the slot null, so the next call tries again.
    if (!picker) return 0;
    const auto choice = picker->PickAnItem();
    return choice ? choice->additionalCount : 0;
}

ENGINE_REGISTER(QuestRandomizeConfig);
