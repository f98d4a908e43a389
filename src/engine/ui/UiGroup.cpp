/*
 * Folds the enabled groups on an object and its ancestors into one state, starting from full alpha
 * and everything allowed.
 */
#include "engine/ui/UiGroup.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER(UiGroup);

void UiGroup::Describe(Fields<UiGroup>& f) {
    f("alpha", &UiGroup::alpha)("interactable", &UiGroup::interactable)("blocksRaycasts", &UiGroup::blocksRaycasts);
    f("ignoreParentGroups", &UiGroup::ignoreParentGroups);
}

// Walks up the parents; a group of alpha 0.5 under another of 0.5 gives 0.25.
GroupState UiGroup::StateOf(const SceneObject& obj) {
    GroupState s;
    for (const SceneObject* o = &obj; o; o = o->Parent()) {
        bool stop = false;
        for (const auto& c : o->Components()) {
            const auto* g = dynamic_cast<const UiGroup*>(c.get());
            if (!g || !g->Enabled()) continue;
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Tested after the object's whole component list, so groups beside the stopping one still
        // count.
        if (stop) break;
    }
    return s;
}

}  // namespace engine
