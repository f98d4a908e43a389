/*
 * Relays the hub's waving event to the scene event; without a hub on enabling, nothing is heard
 * until the next enabling.
 */
#include "Scripts/Gameplay/Animation/WavingHelper.h"

#include "Scripts/EventGlobalManager.h"
#include "engine/content/Fields.h"

void WavingHelper::OnEnable() {
    if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->OnStartWaving, &WavingHelper::HandleStartWaving);
}

void WavingHelper::Describe(engine::Fields<WavingHelper>& f) { f("onStartWave", &WavingHelper::onStartWave); }

ENGINE_REGISTER(WavingHelper);
