#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class SkinConfig;

// Hides the baby's hair under the shirt skins that cover it (a hood).
class BabyHair : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> hair;

    // With a current shirt skin found in the baby's skin map, shows the hair unless that skin
    // turns it off.
    void Refresh();

    void OnEnable() override;
    static void Describe(engine::Fields<BabyHair>& f);

private:
    void OnChangeSkin(SkinConfig* skin);
};
