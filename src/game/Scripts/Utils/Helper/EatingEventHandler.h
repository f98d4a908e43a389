#pragma once
#include <functional>

#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

// Passes a dish's bites on, so that crumbs can be spawned at the mouth.
class EatingEventHandler : public engine::Component {
public:
    using PositionGetter = std::function<engine::Vec3()>;
    engine::SceneEvent<PositionGetter> onChew;

    void HandleChew(PositionGetter getPosition) { onChew.Invoke(std::move(getPosition)); }

    static void Describe(engine::Fields<EatingEventHandler>& f);
};
