#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Utils/SerializedDictionary.h"

class SkinConfig;

// Shows the diaper model of the baby's current trouser skin.
class DiaperAdapter : public QLMonoBehaviour {
public:
    SerializedDictionary<SkinConfig*, engine::Ref<engine::SceneObject>> diaperSkins;

    // With a current trouser skin, shows exactly the models whose skin it is.
    void Refresh();

    void OnEnable() override;
    static void Describe(engine::Fields<DiaperAdapter>& f);

private:
    void OnChangeSkin(SkinConfig* skin);
};
