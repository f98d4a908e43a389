#pragma once
#include "engine/scene/Component.h"

namespace engine {

// What the groups above an object allow it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Fades, locks or makes click-through a whole UI subtree. Each value combines with the groups
// above (alpha multiplies; interactable and blocksRaycasts must hold everywhere) unless
// ignoreParentGroups is set. An element under a group that does not block raycasts is not hit at
// all; one under a group that is not interactable is hit (so it takes the press) but does nothing.
class UiGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined state of the enabled groups on the object and above it.
    static GroupState StateOf(const SceneObject& obj);

    static void Describe(Fields<UiGroup>& f);
};

}  // namespace engine
