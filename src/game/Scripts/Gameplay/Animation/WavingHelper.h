#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/SceneEvent.h"

// While enabled, every OnStartWaving of the hub invokes onStartWave.
class WavingHelper : public QLMonoBehaviour {
public:
    engine::SceneEvent<> onStartWave;

    void OnEnable() override;
    static void Describe(engine::Fields<WavingHelper>& f);

private:
    void HandleStartWaving() { onStartWave.Invoke(); }
};
