#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"

// Leans a follower with a scroll view's speed: at `maxScrollSpeed` (either way) it is `maxDist`
// away from its rest, in between in proportion, per axis.
class UIScrollFollowHelper : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiScrollView> scroll;
    engine::Ref<engine::UiRect> follower;
    float maxScrollSpeed = 1000;
    engine::Vec2 maxDist{0, 0};

    void OnUpdate() override;
    static void Describe(engine::Fields<UIScrollFollowHelper>& f);
};
