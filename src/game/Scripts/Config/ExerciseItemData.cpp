#include "Scripts/Config/ExerciseItemData.h"

#include "engine/content/Fields.h"

void ExerciseItemData::Describe(engine::Fields<ExerciseItemData>& f) {
    f("description", &ExerciseItemData::description);
}

ENGINE_REGISTER(ExerciseItemData);
