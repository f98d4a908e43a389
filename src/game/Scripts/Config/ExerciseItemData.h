#pragma once
#include <string>

#include "engine/content/Asset.h"

namespace engine {
class Sprite;
}

// One exercise of the sister's study: its picture and what it asks.
class ExerciseItemData : public engine::Asset {
public:
    engine::Sprite* sprite = nullptr;
    std::string description;

    static void Describe(engine::Fields<ExerciseItemData>& f);
};
