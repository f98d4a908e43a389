/*
 * Shows and hides a thought bubble by switching its object on and off; without a bubble both calls
 * do nothing.
 */
#include "Scripts/Gameplay/Interact/Human/NpcBubbleController.h"

#include "engine/content/Fields.h"

void NpcBubbleController::ShowBubble(BubbleType bubbleType) {
    MindBubble* bubble = mindBubble.Get();
    if (!bubble) return;
    // Set before the object is switched on, so a hidden bubble appears with its new icon.
    if (const std::string* sprite = bubbleSprites.Find(bubbleType)) bubble->SetIcon(*sprite);
    bubble->Object().SetActive(true);
}

void NpcBubbleController::HideBubble() {
    if (MindBubble* bubble = mindBubble.Get()) bubble->Object().SetActive(false);
}

void NpcBubbleController::Describe(engine::Fields<NpcBubbleController>& f) {
    f("mindBubble", &NpcBubbleController::mindBubble)("bubbleSprites", &NpcBubbleController::bubbleSprites);
}

ENGINE_REGISTER(NpcBubbleController);
