/*
 * Registers the exercise asset and binds its picture and text to the content.
 */
#include "Scripts/Config/ExerciseItemData.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

void ExerciseItemData::Describe(engine::Fields<ExerciseItemData>& f) {
    f("sprite", &ExerciseItemData::sprite)("description", &ExerciseItemData::description);
}

ENGINE_REGISTER(ExerciseItemData);
