/*
 * Shared work of the delivery spots. ContainerIn decides whether the carried item can serve the
 * spot, and both CanInteract and the derived Interact methods rely on it. Those then hide the
 * preview, call Place for each item and finish with RunOnGetLoad.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Misc/PlaceholderBase.h"

#include "Scripts/Gameplay/Interact/InteractItems/Misc/ItemPreview.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/InteractableItemConfig.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableContainer.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadableItem.h"
#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"
#include "Scripts/UI/Indicators/IndicatorTarget.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

IInteractableContainer* PlaceholderBase::ContainerIn(InteractData* interactData) const {
    if (!interactData) return nullptr;
    auto* container = dynamic_cast<IInteractableContainer*>(interactData->CarryingItem());
    // Carrying a container is not enough: one without this spot's item gives null, just like empty
    // hands.
    return container && container->CheckContains(itemConfig) ? container : nullptr;
}

bool PlaceholderBase::CanInteract(InteractData* interactData) { return ContainerIn(interactData) != nullptr; }

void PlaceholderBase::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

void PlaceholderBase::GetFocus(QuestStepConfig* step) {
    if (IndicatorTarget* i = indicator.Get()) {
        // The step is set first, so the indicator already has it when it is switched on.
        i->stepConfig = step;
        i->SetIndicator(true);
    }
}

void PlaceholderBase::GetUnfocus() {
    if (IndicatorTarget* i = indicator.Get()) i->SetIndicator(false);
}

void PlaceholderBase::SetPreviewShown(bool shown) {
    if (ItemPreview* p = preview.Get()) p->Object().SetActive(shown);
}

bool PlaceholderBase::Place(engine::SceneObject& target, engine::Transform& root, IInteractableContainer* container) {
    // The item was hidden while owed, and the direct move below would not show it.
    target.SetActive(true);
    AudioAssistant::Shot(TypeSound::PlaceItem);
    // Both are needed: a loadable item with a null container is moved under the root like a plain
    // object.
    if (auto* loadable = target.GetComponent<IInteractableLoadableItem>(); loadable && container) {
        container->Unload(loadable);
        return true;
    }
    engine::Transform& t = target.GetTransform();
    t.SetParent(&root, false);
    // Zero offset and the identity rotation put the item exactly on the root, whatever its earlier
    // local position.
    t.SetLocalPositionAndRotation(engine::Vec3(0), engine::Quat(1, 0, 0, 0));
    return false;
}

void PlaceholderBase::RunOnGetLoad() {
    // Running the callback does not clear it; GetLoad does, so until then a further use runs it
    // again.
    if (_onGetLoad) {
        // A copy: the callback may clear or replace itself.
        auto callback = _onGetLoad;
        callback();
    }
}

void PlaceholderBase::Describe(engine::Fields<PlaceholderBase>& f) {
    f("itemConfig", &PlaceholderBase::itemConfig)("preview", &PlaceholderBase::preview);
    f("highlight", &PlaceholderBase::highlight)("indicator", &PlaceholderBase::indicator);
}
