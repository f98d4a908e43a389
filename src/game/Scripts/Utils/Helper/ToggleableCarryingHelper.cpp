/*
 * Reads the on or off state of a carried item for the base class.
 */
#include "Scripts/Utils/Helper/ToggleableCarryingHelper.h"

#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IToggleable.h"
#include "engine/content/Fields.h"

std::optional<bool> ToggleableCarryingHelper::ReadState(IPickable& carried) const {
    // An item that cannot be toggled gives nullopt, which is distinct from false for a device that
    // is off.
    if (auto* toggleable = dynamic_cast<IToggleable*>(&carried)) return toggleable->IsActive();
    return std::nullopt;
}

void ToggleableCarryingHelper::Describe(engine::Fields<ToggleableCarryingHelper>& f) { DescribeEvents(f); }

ENGINE_REGISTER(ToggleableCarryingHelper);
