/*
 * Registers the mask component and describes no fields for it.
 */
#include "engine/ui/UiMask.h"

#include "engine/content/Fields.h"

namespace engine {

ENGINE_REGISTER(UiMask);

void UiMask::Describe(Fields<UiMask>&) {}

}  // namespace engine
