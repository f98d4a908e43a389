/*
 * Binds a skin's number, description and unlock terms to the content; items hold these by value in
 * skinsData.
 */
#include "Scripts/Config/CustomizeSkinData.h"

#include "engine/content/Fields.h"

void CustomizeSkinData::Describe(engine::Fields<CustomizeSkinData>& f) {
    f("skinIndex", &CustomizeSkinData::skinIndex)("description", &CustomizeSkinData::description);
    f("needUnlock", &CustomizeSkinData::needUnlock)("unlockType", &CustomizeSkinData::unlockType);
    f("unlockPrice", &CustomizeSkinData::unlockPrice);
}
