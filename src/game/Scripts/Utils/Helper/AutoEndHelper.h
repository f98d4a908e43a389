#pragma once
#include <functional>

#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

// A pooled effect that ends itself (a dig hole): Init starts it, and after `completeDuration` (or
// at ForceEnd) it raises onComplete and hands itself to the end callback, which returns it to
// the pool. The callback runs once per Init.
class AutoEndHelper : public engine::Component {
public:
    // Ends only through ForceEnd.
    bool manualEnd = false;
    float completeDuration = 2;
    engine::SceneEvent<> onSpawn;
    engine::SceneEvent<> onComplete;

    void Init(std::function<void(AutoEndHelper*)> onEnd);
    // Stops the automatic end, raises onComplete and calls the end callback if it has not run.
    void ForceEnd();

    static void Describe(engine::Fields<AutoEndHelper>& f);

private:
    engine::Routine CompleteAfterDuration();
    void End();

    std::function<void(AutoEndHelper*)> _onEnd;
};
