#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"

// A double door: both panels swing together, away from the opener (front when the opener stands
// in front of the door's own object, local z above 0).
class TwoWayTwoPanelDoor : public BaseDoor {
public:
    static constexpr float kEscapeReopenDelay = 5;

    bool isOpenOnStart = false;
    engine::Ref<engine::SceneObject> pivot1;
    engine::Vec3 openFrontLocalRotation1{0, 0, 0};
    engine::Vec3 openBackLocalRotation1{0, 0, 0};
    engine::Vec3 closeLocalRotation1{0, 0, 0};
    engine::Ref<engine::SceneObject> pivot2;
    engine::Vec3 openFrontLocalRotation2{0, 0, 0};
    engine::Vec3 openBackLocalRotation2{0, 0, 0};
    engine::Vec3 closeLocalRotation2{0, 0, 0};

    bool OpensToFront(const engine::Vec3& openPos) const;
    // Wired in content: shuts the door, and 5 s of real time later opens it from behind.
    void OnPlayerEscape();

    void OnStart() override;
    static void Describe(engine::Fields<TwoWayTwoPanelDoor>& f);

protected:
    void OpenInternal(const engine::Vec3& openPos) override;
    void CloseInternal() override;
};
