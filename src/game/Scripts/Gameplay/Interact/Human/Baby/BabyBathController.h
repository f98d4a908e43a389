#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "engine/core/Relay.h"

namespace engine {
class Material;
class Particles;
class Renderer;
}  // namespace engine
class QuestStepConfig;

// The baby's bath: the soap raises the foam to full, the shower rinses it away, and a rinsed baby
// is clean. The foam's particles thicken with the square of how soaped the baby is.
class BabyBathController : public QLMonoBehaviour, public IQuestStepCompleter {
public:
    engine::Ref<engine::Particles> soapEffect;
    // One foam look per soap skin.
    std::vector<engine::Material*> soapMaterials;
    float maxValue = 100;
    int soapMaxRateOverTime = 40;
    int maxParticles = 50;
    QuestStepConfig* soapStep = nullptr;
    QuestStepConfig* showeringStep = nullptr;
    // Raised with the soap's skin at the first soap of a bath; the bathtub hears it.
    engine::Relay<int> onStartGetSoap;
    engine::Relay<> onCompleteShower;
    // Set once a shower has rinsed every bit of soap off; never cleared here.
    bool IsClean = false;

    float SoapValue() const { return _soapValue; }
    // Nothing once full; the first soap of a bath takes the soap's foam look (a skin past the
    // list keeps the current look).
    void GetSoap(float value, int soapIndex);
    // Nothing on an unsoaped baby; rinsing the last of the soap makes it clean.
    void GetShowered(float value);

    void OnStart() override;
    std::vector<const QuestStepConfig*> StepsItCompletes() const override { return {soapStep, showeringStep}; }
    static void Describe(engine::Fields<BabyBathController>& f);

private:
    void UpdateParticles();
    void SetFoamActive(bool active);

    float _soapValue = 0;
    engine::Ref<engine::Renderer> _soapEffectRenderer;
};
