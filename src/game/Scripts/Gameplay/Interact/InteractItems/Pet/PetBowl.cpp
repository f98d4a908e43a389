/*
 * Keeps the filled flag and the food object's visibility in step by sending each change through
 * SetFilled, which OnCreate, Fill and GetCleared all call. The two transform getters fall back to
 * the bowl's own transform when their reference is unset.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"

#include "engine/content/Fields.h"

void PetBowl::OnCreate() { SetFilled(startFilled); }

engine::Transform& PetBowl::StandTransform() const {
    return standPoint ? standPoint->GetTransform() : GetTransform();
}

engine::Transform& PetBowl::ContentTransform() const {
    return contentContainer ? contentContainer->GetTransform() : GetTransform();
}

void PetBowl::SetFilled(bool filled) {
    _isFilled = filled;
    engine::SceneObject* content = contentContainer.Get();
    // The bowl's own object is skipped, since deactivating it would hide the whole bowl and not
    // just the food.
    if (content && content != &Object()) content->SetActive(filled);
}

void PetBowl::Fill() { SetFilled(true); }

void PetBowl::GetCleared(std::function<void()> onComplete) {
    if (!_isFilled) return;
    // Emptied before the callback, so onComplete already sees IsFilled() as false.
    SetFilled(false);
    if (onComplete) onComplete();
}

void PetBowl::Describe(engine::Fields<PetBowl>& f) {
    f("petType", &PetBowl::petType)("standPoint", &PetBowl::standPoint);
    f("contentContainer", &PetBowl::contentContainer)("startFilled", &PetBowl::startFilled);
    f.Method("Fill", &PetBowl::Fill);
}

ENGINE_REGISTER(PetBowl);
