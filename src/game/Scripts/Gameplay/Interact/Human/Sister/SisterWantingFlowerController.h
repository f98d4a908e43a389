#pragma once
#include "Scripts/Data/PlantType.h"
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class InteractData;
class PlantHatchProduct;

// The sister wants a flower from the garden: she waits at her flower spot for 60 s with the
// plant in her bubble. The right plant, handed over, always pays.
class SisterWantingFlowerController : public SisterInteractController {
public:
    static constexpr float kWaitingTime = 60;

    engine::Ref<engine::SceneObject> bubblePoint;
    engine::SceneEvent<> onGetFlower;
    // What she wants; kept after the wish ends, set again only by the next start.
    PlantType WantingPlant = PlantType::None;

    std::string InteractName() const override { return "SisterWantingFlower"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;
    void OnDoneAction() override;

    // The flower situation: she wants this plant.
    void OnStartSituation(PlantType plantType);
    // The wanted plant arrived: taken out of the hands and destroyed, the wish ended and paid.
    void GetFlower(PlantHatchProduct* hatchProduct, InteractData* interactData);
    // The bubble of a plant: the one of its name, or Coffee when none has it.
    static BubbleType BubbleFor(PlantType plant);

    static void Describe(engine::Fields<SisterWantingFlowerController>& f);

protected:
    SisterAction Action() const override { return SisterAction::FlowerWanting; }
    void SetUp() override { WaitForFlowerInstant(); }

private:
    void WaitForFlowerInstant();
    engine::Routine WaitingFlower();
    engine::RoutineHandle _waitingFlowerCrt;
};
