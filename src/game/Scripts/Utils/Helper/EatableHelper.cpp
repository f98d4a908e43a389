/*
 * Supplies the eat state that the base class compares. An item that is not an IEatable gives none
 * rather than false, since false could raise onEndActive.
 */
#include "Scripts/Utils/Helper/EatableHelper.h"

#include "Scripts/Gameplay/Interact/Interfaces/IEatable.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "engine/content/Fields.h"

std::optional<bool> EatableHelper::ReadState(IPickable& carried) const {
    if (auto* eatable = dynamic_cast<IEatable*>(&carried)) return eatable->CanEat();
    return std::nullopt;
}

void EatableHelper::Describe(engine::Fields<EatableHelper>& f) { DescribeEvents(f); }

ENGINE_REGISTER(EatableHelper);
