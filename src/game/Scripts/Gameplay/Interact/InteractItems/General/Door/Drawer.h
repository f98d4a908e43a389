#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/General/Door/BaseDoor.h"
#include "engine/content/SceneEvent.h"

// A drawer: slides out and back on the fixed step. onOpen comes as the opening starts, onClosed
// when the closing ends; at start it raises the one that matches its stored state.
class Drawer : public BaseDoor {
public:
    engine::Ref<engine::SceneObject> pivot;
    engine::Vec3 localClosePos{0, 0, 0};
    engine::Vec3 localOpenPos{0, 0, 0};
    engine::SceneEvent<> onOpen;
    engine::SceneEvent<> onClosed;

    void OnStart() override;
    static void Describe(engine::Fields<Drawer>& f);

protected:
    void OpenInternal(const engine::Vec3& openPos) override;
    void CloseInternal() override;
};
