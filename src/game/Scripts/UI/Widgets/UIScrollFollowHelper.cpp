/*
 * Sets the follower's offset from the scroll view's current velocity on every update. Nothing is
 * accumulated, so it is back at anchored position zero once scrolling stops.
 */
#include "Scripts/UI/Widgets/UIScrollFollowHelper.h"

#include <algorithm>

#include "engine/content/Fields.h"

void UIScrollFollowHelper::OnUpdate() {
    // A limit of zero or less would break the division and the direction below.
    if (!scroll || !follower || maxScrollSpeed <= 0) return;
    const engine::Vec2 v = scroll->Velocity();
    // With a limit of 1000, a velocity of (500, -2000) gives (0.5, -1).
    const engine::Vec2 lean{std::clamp(v.x / maxScrollSpeed, -1.0f, 1.0f), std::clamp(v.y / maxScrollSpeed, -1.0f, 1.0f)};
    follower->SetAnchoredPosition(maxDist * lean);
}

void UIScrollFollowHelper::Describe(engine::Fields<UIScrollFollowHelper>& f) {
    f("scroll", &UIScrollFollowHelper::scroll)("follower", &UIScrollFollowHelper::follower);
    f("maxScrollSpeed", &UIScrollFollowHelper::maxScrollSpeed)("maxDist", &UIScrollFollowHelper::maxDist);
}

ENGINE_REGISTER(UIScrollFollowHelper);
