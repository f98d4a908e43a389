#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class MinimapIcon;

// Marks a world object for the minimap: the icon it shows there, whether the map centres on it
// and whether its icon turns with it.
class MinimapWorldObject : public QLMonoBehaviour {
public:
    engine::Ref<MinimapIcon> iconTemplate;
    bool Follow = false;
    bool RotateToDirection = false;
    // Shows the icon as the object starts, for objects no owner shows.
    bool showOnStart = true;

    // Shows (or removes) the object's icon on the scene's minimap; nothing without one.
    void SetIcon(bool isEnable);

    void OnStart() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<MinimapWorldObject>& f);
};
