/*
 * Keeps one soap value between zero and maxValue: GetSoap raises it, GetShowered lowers it, and
 * both then rescale the foam through UpdateParticles. The foam object comes on with the first soap
 * and goes off when the value is back at zero. Reaching the top completes the soap step and
 * rinsing back to zero completes the shower step, so showering has no effect before soaping.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBathController.h"

#include <algorithm>

#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/render/Particles.h"

void BabyBathController::OnStart() { _soapEffectRenderer = soapEffect.Get(); }

void BabyBathController::SetFoamActive(bool active) {
    if (engine::Particles* foam = soapEffect.Get()) foam->Object().SetActive(active);
}

void BabyBathController::GetSoap(float value, int soapIndex) {
    if (_soapValue >= maxValue) return;
    if (_soapValue <= 0) {
        onStartGetSoap.Invoke(soapIndex);
        if (!_soapEffectRenderer) _soapEffectRenderer = soapEffect.Get();
        engine::Renderer* renderer = _soapEffectRenderer.Get();
        if (renderer && soapIndex >= 0 && soapIndex < static_cast<int>(soapMaterials.size()))
            renderer->SetSharedMaterial(soapMaterials[static_cast<size_t>(soapIndex)]);
    }
    // The clamp lets the limit test below be met exactly: at 95 of 100, a value of 10 gives 100.
    // Further soap then stops at the early return, so the step is not done again while the baby
    // stays full.
    _soapValue = std::clamp(_soapValue + value, 0.0f, maxValue);
    UpdateParticles();
    if (_soapValue > 0) SetFoamActive(true);
    if (_soapValue >= maxValue && soapStep) soapStep->Done();
}

void BabyBathController::GetShowered(float value) {
    if (_soapValue <= 0) return;
    _soapValue = std::clamp(_soapValue - value, 0.0f, maxValue);
    UpdateParticles();
    if (_soapValue > 0) return;
    SetFoamActive(false);
    // Set before the step and the event, so whoever hears them already finds the baby clean.
    IsClean = true;
    if (showeringStep) showeringStep->Done();
    onCompleteShower.Invoke();
}

void BabyBathController::UpdateParticles() {
    engine::Particles* foam = soapEffect.Get();
    if (!foam || maxValue <= 0) return;
    const float share = _soapValue / maxValue;
    // Half soaped, 50 of 100, gives a quarter: with the default settings an emission rate of 10
    // and at most 12 particles (12.5 cut to a whole number).
    const float f = share * share;
    foam->emissionRate = f * static_cast<float>(soapMaxRateOverTime);
    foam->maxParticles = static_cast<int>(f * static_cast<float>(maxParticles));
}

void BabyBathController::Describe(engine::Fields<BabyBathController>& f) {
    f("soapEffect", &BabyBathController::soapEffect)("soapMaterials", &BabyBathController::soapMaterials);
    f("maxValue", &BabyBathController::maxValue)("soapMaxRateOverTime", &BabyBathController::soapMaxRateOverTime);
    f("maxParticles", &BabyBathController::maxParticles);
    f("soapStep", &BabyBathController::soapStep)("showeringStep", &BabyBathController::showeringStep);
    f("IsClean", &BabyBathController::IsClean);
}

ENGINE_REGISTER(BabyBathController);
