/*
 * Registers the text asset type with its one serialised field.
 */
#include "engine/content/TextAsset.h"

#include "engine/content/Fields.h"

namespace engine {

void TextAsset::Describe(Fields<TextAsset>& f) { f("text", &TextAsset::text); }

ENGINE_REGISTER(TextAsset);

}  // namespace engine
