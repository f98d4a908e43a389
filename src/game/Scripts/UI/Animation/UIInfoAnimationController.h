#pragma once
#include "Scripts/UI/Animation/UIAnimationGroup.h"
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

// An info panel's tap: the first tap while its animations run finishes them; the next tap (or a
// first one once they are done) raises onCompleted.
class UIInfoAnimationController : public engine::Component {
public:
    engine::Ref<UIAnimationGroup> animGroup;
    engine::SceneEvent<> onCompleted;

    // Starts counting taps again.
    void Init();
    // Wired to the info panel's tap.
    void CheckCompleted();

    static void Describe(engine::Fields<UIInfoAnimationController>& f);

private:
    int _clickCount = 0;
};
