#include "Scripts/Gameplay/Interact/Thermometer.h"

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "engine/content/Fields.h"

void Thermometer::OnHandInteract(IThermalCheckable* thermalCheckable, InteractData* interactData) {
    if (!thermalCheckable || thermalCheckable == _lastMeasured.Get()) return;
    _lastMeasured = thermalCheckable;
    _lastReading = thermalCheckable->GetThermalStatus();
    _hasReading = true;
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    if (player && player->Animation) player->Animation->UseThermometer();
}

void Thermometer::Describe(engine::Fields<Thermometer>& f) { f.Inherit<BasicPickableItem>(); }

ENGINE_REGISTER(Thermometer);
