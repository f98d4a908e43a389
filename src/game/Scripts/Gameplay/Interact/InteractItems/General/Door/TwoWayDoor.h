#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"

// A hinged door that swings away from whoever opens it: to the front rotation when the opener
// stands in front of the pivot (local z above 0), otherwise to the back rotation.
class TwoWayDoor : public BaseDoor {
public:
    engine::Ref<engine::SceneObject> pivot;
    engine::Vec3 openFrontLocalRotation{0, 0, 0};
    engine::Vec3 openBackLocalRotation{0, 0, 0};
    engine::Vec3 closeLocalRotation{0, 0, 0};
    bool isOpenOnStart = true;

    // Whether an opener at this world position gets the front rotation.
    bool OpensToFront(const engine::Vec3& openPos) const;

    void OnStart() override;
    static void Describe(engine::Fields<TwoWayDoor>& f);

protected:
    void OpenInternal(const engine::Vec3& openPos) override;
    void CloseInternal() override;
};
