#pragma once
#include <vector>

#include "Scripts/Config/ExerciseItemData.h"
#include "engine/content/Asset.h"

// The exercises the mother may go through with the sister when she teaches her.
class SisterStudyConfig : public engine::Asset {
public:
    std::vector<ExerciseItemData*> exercises;

    static void Describe(engine::Fields<SisterStudyConfig>& f);
};
