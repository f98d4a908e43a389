#pragma once
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherInteractController.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

// The father watches TV from his seat for watchTime. A quest that asks the player to switch the
// TV on for him makes every watch wait for it before counting.
class FatherWatchTVController : public FatherInteractController {
public:
    float watchTime = 15;
    // Where the bubble goes while he watches.
    engine::Ref<engine::SceneObject> bubblePoint;
    engine::SceneEvent<> onQuestComplete;

    std::string InteractName() const override { return "FatherWatchTV"; }
    NpcActionPoint* InteractPoint() override;
    void OnCancelAction() override;

    // The quest starts: he wants the TV on (a TV bubble); unseen, he is put in his seat at once.
    void OnQuestStart();
    // The TV is on: the watching counts from now.
    void OnQuestComplete();
    void SetBubbleTV() { _bubbleType = BubbleType::TV; }
    void ClearBubble();
    bool WaitsForTV() const { return _waitTVOpen; }

    static void Describe(engine::Fields<FatherWatchTVController>& f);

protected:
    FatherAction Action() const override { return FatherAction::WatchTV; }
    // Sitting, the watching routine started, his bubble shown.
    void SetUp() override;

private:
    engine::Routine Watching();
    engine::RoutineHandle _watchTVCrt;
    bool _waitTVOpen = false;
    BubbleType _bubbleType = BubbleType::None;
};
