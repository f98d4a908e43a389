#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

class InteractData;

// The neighbours' yard: tells the player's interaction state when she walks in and out.
class NeighbourAreaTrigger : public QLMonoBehaviour {
public:
    InteractData* interactData = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    static void Describe(engine::Fields<NeighbourAreaTrigger>& f);
};
