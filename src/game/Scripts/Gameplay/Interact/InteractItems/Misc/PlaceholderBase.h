#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractableLoadable.h"

class IInteractableContainer;
class IndicatorTarget;
class ItemPreview;

// What the single and the group delivery spot share: the item they receive, the ghost preview, the
// outline, the indicator and the callback of an owed item. A spot is usable while the player carries
// a container (the parcel) that holds its item.
class PlaceholderBase : public QLMonoBehaviour, public IInteractableLoadable {
public:
    InteractableItemConfig* itemConfig = nullptr;
    engine::Ref<ItemPreview> preview;
    engine::Ref<engine::Outline> highlight;
    engine::Ref<IndicatorTarget> indicator;

    engine::SceneObject* Context() override { return &Object(); }
    InteractableItemConfig* TargetItemConfig() override { return itemConfig; }
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;
    void GetLoad() override { _onGetLoad = nullptr; }
    void GetFocus(QuestStepConfig* step) override;
    void GetUnfocus() override;
    bool CheckHasConfig() const { return itemConfig != nullptr; }

    static void Describe(engine::Fields<PlaceholderBase>& f);

protected:
    // The carried container that holds this spot's item, or null.
    IInteractableContainer* ContainerIn(InteractData* interactData) const;
    void SetPreviewShown(bool shown);
    // Puts one item on its place: the container makes a loadable item jump there; anything else is
    // moved under `root` at once.
    static bool Place(engine::SceneObject& target, engine::Transform& root, IInteractableContainer* container);
    void RunOnGetLoad();

    std::function<void()> _onGetLoad;
};
