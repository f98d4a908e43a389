#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/Misc/PlaceholderBase.h"

// The spot of one bought item: full until a quest asks for the item, then a ghost preview until
// the player, carrying the parcel, puts the item there. The parcel keeps the item, so each use
// while carrying it places the item again.
class InteractablePlaceholder : public PlaceholderBase {
public:
    engine::Ref<IInteractable> target;

    void Interact(InteractData* interactData) override;
    void GetUnload(std::function<void()> onGetLoad) override;
    bool CheckHasTarget() const { return static_cast<bool>(target); }

    void OnStart() override;
    static void Describe(engine::Fields<InteractablePlaceholder>& f);

private:
    void SetTargetShown(bool shown);
};
