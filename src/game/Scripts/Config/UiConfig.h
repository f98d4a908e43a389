#pragma once
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"

// The panel templates the panel manager makes its panels from.
class UiConfig : public engine::Asset {
public:
    std::vector<engine::SceneObject*> panelInstances;

    static void Describe(engine::Fields<UiConfig>& f);
};
