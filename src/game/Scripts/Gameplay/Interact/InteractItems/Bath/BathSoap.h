#pragma once
#include "Scripts/Gameplay/Interact/BasicPickableItem.h"
#include "engine/routine/Routine.h"

class ICanBath;

// A bar of soap for the bath.
class BathSoap : public BasicPickableItem {
public:
    // Seconds a soaping takes.
    float soapingDuration = 1.5f;
    // Its skin: which foam the bath shows.
    int soapIndex = 0;

    // Soaps `canBathItem` while carried and not soaping already: the soap goes on at once, and
    // after soapingDuration the hands let go of it and it goes home.
    void OnHandInteract(ICanBath* canBathItem, InteractData* interactData);
    bool IsSoaping() const { return _isSoaping; }

    static void Describe(engine::Fields<BathSoap>& f);

private:
    engine::Routine Soaping(InteractData* interactData);
    bool _isSoaping = false;
    engine::RoutineHandle _soaping;
};
