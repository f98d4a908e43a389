#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/render/Outline.h"

class BabyDiaperChangeController;

// The diaper on the baby's body: its clean and dirty models, and the spot the player uses to take
// a dirty one off on the changing table. The diaper sizes of the baby's skins come with the
// baby-care items.
class BodyDiaper : public QLMonoBehaviour, public IInteractable {
public:
    engine::Ref<engine::SceneObject> CleanDiaperSkinMesh;
    engine::Ref<engine::SceneObject> DirtyDiaperSkinMesh;
    engine::Ref<engine::SceneObject> smallDiaperPreview;
    engine::Ref<engine::SceneObject> bigDiaperPreview;
    engine::Ref<BabyDiaperChangeController> diaperChangeController;
    engine::Ref<engine::Outline> highlight;

    // Shown: the clean model when isClean, else the dirty one, and no preview; hidden: neither model.
    void ToggleDiaperSkinMesh(bool isShow, bool isClean);

    engine::SceneObject* Context() override { return &Object(); }
    // With free hands, or once a throwable carried item is dropped, the dirty diaper comes off.
    void Interact(InteractData* interactData) override;
    // The hands are free or hold a throwable item.
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;

    static void Describe(engine::Fields<BodyDiaper>& f);
};
