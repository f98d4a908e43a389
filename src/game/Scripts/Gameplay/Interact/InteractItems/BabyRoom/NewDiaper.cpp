/*
 * Finishes a diaper change in a single call with no waiting: the target wears the diaper, the
 * quest step is completed if one is set, and the item goes home.
 */
#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/NewDiaper.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Gameplay/Interact/Interfaces/ICanChangeDiaper.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

void NewDiaper::OnHandInteract(ICanChangeDiaper* changeDiaperContext, InteractData* interactData) {
    // Without a target nothing is released and the quest step stays open.
    if (!changeDiaperContext) return;
    changeDiaperContext->WearNewDiaper();
    if (wearNewDiaperQuestStep) wearNewDiaperQuestStep->Done();
    ReleaseAndComeBack(interactData);
    AudioAssistant::Shot(TypeSound::BallTap);
}

void NewDiaper::Describe(engine::Fields<NewDiaper>& f) {
    f.Inherit<BasicPickableItem>();
    f("wearNewDiaperQuestStep", &NewDiaper::wearNewDiaperQuestStep);
}

ENGINE_REGISTER(NewDiaper);
