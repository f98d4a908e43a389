/*
 * Writes the digging energy and its maximum as text, once on enable and again on each energy
 * event. The values come from the saved digging data rather than from the event, so that data must
 * be current when the event is raised.
 */
#include "Scripts/UI/Hud/SandDiggingInfoUI.h"

#include <string>

#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

void SandDiggingInfoUI::OnEnable() {
    if (EventGlobalManager* hub = Evm())
        ListenWhileEnabled(hub->onDiggingEnergyUpdate, &SandDiggingInfoUI::UpdateEnergy);
    UpdateEnergy();
}

void SandDiggingInfoUI::UpdateEnergy() {
    GameManager* gm = Gm();
    // Without a game manager the text keeps its previous content.
    if (!gm || !energyText) return;
    const SandDiggingData& digging = gm->data.sandDiggingData;
    energyText->SetText(std::to_string(digging.energy) + "/" + std::to_string(digging.GetMaxEnergy()));
}

void SandDiggingInfoUI::Describe(engine::Fields<SandDiggingInfoUI>& f) {
    f("energyText", &SandDiggingInfoUI::energyText);
}

ENGINE_REGISTER(SandDiggingInfoUI);
