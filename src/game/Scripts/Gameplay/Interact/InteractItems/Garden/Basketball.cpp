#include "Scripts/Gameplay/Interact/InteractItems/Garden/Basketball.h"

#include "Scripts/Gameplay/Interact/InteractableCollider.h"
#include "engine/content/Fields.h"

void Basketball::SetInteractableColliderActive(bool active) {
    ::InteractableCollider* extra = InteractableCollider.Get();
    // On the ball's own object it would take the whole ball with it.
    if (extra && &extra->Object() != &Object()) extra->Object().SetActive(active);
}

void Basketball::Describe(engine::Fields<Basketball>& f) {
    f.Inherit<BasePickableItem>();
    f("carryType", &Basketball::carryType)("InteractableCollider", &Basketball::InteractableCollider);
}

ENGINE_REGISTER(Basketball);
