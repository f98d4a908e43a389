#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiRect.h"

// A pooled marker on the minimap's picture.
class MinimapIcon : public QLMonoBehaviour {
public:
    engine::UiRect* RectTrans() { return GetComponent<engine::UiRect>(); }

    static void Describe(engine::Fields<MinimapIcon>& f);
};
