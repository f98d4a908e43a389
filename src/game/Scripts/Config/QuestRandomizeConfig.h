#pragma once
#include <map>
#include <memory>
#include <vector>

#include "Scripts/Utils/IWeighted.h"
#include "Scripts/Utils/RandomWeightedPicker.h"
#include "Scripts/Utils/SerializedDictionary.h"

// A number of extra quests with its weight.
struct AdditionalQuestWeighted : IWeighted {
    int additionalCount = 0;
    float weight = 0;

    float Weight() const override { return weight; }
    bool operator==(const AdditionalQuestWeighted& o) const {
        return additionalCount == o.additionalCount && weight == o.weight;
    }
    static void Describe(engine::Fields<AdditionalQuestWeighted>& f);
};

// The extra-quest counts to choose from at one quest number.
struct AdditionalQuestChoices {
    std::vector<AdditionalQuestWeighted> choices;

    static void Describe(engine::Fields<AdditionalQuestChoices>& f);
};

// Content for randomising the number of extra quests by the number of the current quest.
class QuestRandomizeConfig : public engine::Asset {
public:
    SerializedDictionary<int, AdditionalQuestChoices> choicesByCurrentQuestNumber;

    // A count drawn by weight from the choices of that quest number; 0 when it has none.
    int GetAdditionalQuest(int currentQuestNumber);

    static void Describe(engine::Fields<QuestRandomizeConfig>& f);

private:
    // One picker per quest number, made on first use.
    std::map<int, std::unique_ptr<RandomWeightedPicker<AdditionalQuestWeighted>>> _pickers;
};
