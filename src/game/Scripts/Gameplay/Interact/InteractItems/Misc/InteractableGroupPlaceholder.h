#pragma once
#include <vector>

#include "Scripts/Gameplay/Interact/InteractItems/Misc/PlaceholderBase.h"
#include "engine/routine/Routine.h"

// One item of a group spot and where it stands.
struct ItemPointData {
    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::SceneObject> root;

    static void Describe(engine::Fields<ItemPointData>& f);
};

// The spot of a set of bought items: using it with the parcel brings them out one by one, a
// loadable item every 0.2 s, a plain object at once, and then runs the owed callback.
class InteractableGroupPlaceholder : public PlaceholderBase {
public:
    static constexpr float kItemInterval = 0.2f;

    std::vector<ItemPointData> itemPointList;

    void Interact(InteractData* interactData) override;
    void GetUnload(std::function<void()> onGetLoad) override;
    bool ValidateTargets() const;

    void OnStart() override;
    static void Describe(engine::Fields<InteractableGroupPlaceholder>& f);

private:
    void SetTargetsShown(bool shown);
    engine::Routine Arrive(engine::Ref<engine::Object> containerObject, IInteractableContainer* container);
};
