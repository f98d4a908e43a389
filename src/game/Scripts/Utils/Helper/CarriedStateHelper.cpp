/*
 * Compares the carried item's state with the last one told; empty hands or an item without the
 * state leave that memory as it was.
 */
#include "Scripts/Utils/Helper/CarriedStateHelper.h"

#include "Scripts/Gameplay/Interact/Interfaces/IPickable.h"

void CarriedStateHelper::HandleActionControl() {
    IPickable* carried = CarryingItem();
    if (!carried) return;
    const std::optional<bool> state = ReadState(*carried);
    if (!state) return;
    // Without the _firstCheck part a first state of false would raise nothing, as it equals the
    // initial _lastActive.
    if (*state != _lastActive || !_firstCheck) {
        if (*state) {
            onStartActive.Invoke();
        } else {
            onEndActive.Invoke();
        }
    }
    _lastActive = *state;
    _firstCheck = true;
}
