#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class CharacterSkinController;

// Shows a dependent part of a model (a hair tie, a collar) only while one of a set of meshes is
// shown.
class CharacterSkinAdapter : public QLMonoBehaviour {
public:
    engine::Ref<CharacterSkinController> skinController;
    engine::Ref<engine::SceneObject> targetObj;
    std::vector<engine::Ref<engine::SceneObject>> enableWith;

    void OnEnable() override;
    // Shows the target when at least one of enableWith is active itself, else hides it.
    void Adapt();
    static void Describe(engine::Fields<CharacterSkinAdapter>& f);
};
