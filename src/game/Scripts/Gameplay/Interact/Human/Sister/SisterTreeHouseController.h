#pragma once
#include "Scripts/Gameplay/Interact/Human/Sister/SisterInteractController.h"
#include "engine/routine/Routine.h"

// The sister stays up in the tree house for 15 s, once the magic bean has grown it; she comes
// down to its ground point when the stay ends or another activity calls her away.
class SisterTreeHouseController : public SisterInteractController {
public:
    static constexpr float kStayTime = 15;

    // Only while the tree house is open.
    bool CanRandomize() const override;
    std::string InteractName() const override { return "SisterTreeHouse"; }
    NpcActionPoint* InteractPoint() override;
    // Down first, her graph restarted, before the other activity takes her.
    void OnCancelAction() override;
    // The shared end, then down on the ground point with her graph on.
    void OnDoneAction() override;

    static void Describe(engine::Fields<SisterTreeHouseController>& f);

protected:
    SisterAction Action() const override { return SisterAction::TreeHouse; }
    void SetUp() override;

private:
    engine::RoutineHandle _standInTreeHouseCrt;
};
