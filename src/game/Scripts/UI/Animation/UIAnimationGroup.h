#pragma once
#include <vector>

#include "Scripts/UI/Animation/UIAnimationBase.h"
#include "engine/scene/Component.h"

// Plays, completes or kills several UI animations together.
class UIAnimationGroup : public engine::Component {
public:
    std::vector<engine::Ref<UIAnimationBase>> anims;

    void PlayAnims();
    void CompleteAll();
    void KillAll();
    // At least one member is playing.
    bool CheckPlaying() const;

    static void Describe(engine::Fields<UIAnimationGroup>& f);
};
