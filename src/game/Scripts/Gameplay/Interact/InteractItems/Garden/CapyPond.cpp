/*
 * Holds the pond's empty flag and signals its changes.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Garden/CapyPond.h"

#include "engine/content/Fields.h"

// Set directly rather than through SetEmpty, so the starting state raises no event.
void CapyPond::OnCreate() { _isEmpty = startEmpty; }

void CapyPond::SetEmpty(bool empty) {
    if (_isEmpty == empty) return;
    // Stored before the event, so listeners read the new state.
    _isEmpty = empty;
    onEmptyStatusChange.Invoke();
}

void CapyPond::Describe(engine::Fields<CapyPond>& f) {
    f("startEmpty", &CapyPond::startEmpty);
    f.Method("RunDry", &CapyPond::RunDry);
    f.Method("Refill", &CapyPond::Refill);
}

ENGINE_REGISTER(CapyPond);
