#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/SceneEvent.h"

// What a tab shows while it is selected.
class TabContent : public QLMonoBehaviour {
public:
    engine::SceneEvent<> onEnable;
    engine::SceneEvent<> onDisable;

    // Activates or deactivates its object, then raises onEnable or onDisable.
    virtual void SetActive(bool active);

    static void Describe(engine::Fields<TabContent>& f);
};
