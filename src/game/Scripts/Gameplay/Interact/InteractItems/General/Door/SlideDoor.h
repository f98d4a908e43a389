#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"

// A sliding panel (the garden door): moves along its wall in 0.25 s and never carves. It starts in
// the state stored in its template.
class SlideDoor : public BaseDoor {
public:
    static constexpr float kSlideDuration = 0.25f;

    engine::Vec3 openLocalPos{0, 0, 0};
    engine::Vec3 closeLocalPos{0, 0, 0};
    engine::Ref<engine::SceneObject> pivot;

    static void Describe(engine::Fields<SlideDoor>& f);

protected:
    void OpenInternal(const engine::Vec3& openPos) override;
    void CloseInternal() override;
};
