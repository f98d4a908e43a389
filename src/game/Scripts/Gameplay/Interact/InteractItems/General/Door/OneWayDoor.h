#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"

// A hinged door that always swings the same way; it starts in the state stored in its template.
class OneWayDoor : public BaseDoor {
public:
    engine::Ref<engine::SceneObject> pivot;
    engine::Vec3 openLocalRotation{0, 0, 0};
    engine::Vec3 closeLocalRotation{0, 0, 0};

    static void Describe(engine::Fields<OneWayDoor>& f);

protected:
    void OpenInternal(const engine::Vec3& openPos) override;
    void CloseInternal() override;
};
