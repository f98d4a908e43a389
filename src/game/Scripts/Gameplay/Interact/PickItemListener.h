#pragma once
#include "Scripts/Config/PickableItemConfig.h"
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

// Scene reactions to any item of one kind being picked or put down, while enabled.
class PickItemListener : public engine::Component {
public:
    PickableItemConfig* pickableItemConfig = nullptr;
    engine::SceneEvent<> onPicked;
    engine::SceneEvent<> unUnpicked;

    void OnEnable() override;
    static void Describe(engine::Fields<PickItemListener>& f);

private:
    void HandlePicked() { onPicked.Invoke(); }
    void HandleUnpicked() { unUnpicked.Invoke(); }
};
