#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/SceneEvent.h"

// Punching a target (the pinata) from scene events: a press during the second part of a punch,
// after its hit, chains exactly one more punch; presses before the hit are ignored.
class PlayerPunchHelper : public QLMonoBehaviour {
public:
    // At each punch's hit.
    engine::SceneEvent<> onHit;

    void Punch();
    bool IsHitting() const { return _hitting; }

    void OnEnable() override;
    static void Describe(engine::Fields<PlayerPunchHelper>& f);

private:
    void HandleHit();
    void HandleEnd();

    bool _hitting = false;
    bool _canBufferHit = false;
    bool _hasBufferHit = false;
};
