#pragma once
#include <string>

#include "engine/content/Asset.h"

// One exercise of the sister's study.
class ExerciseItemData : public engine::Asset {
public:
    std::string description;

    static void Describe(engine::Fields<ExerciseItemData>& f);
};
