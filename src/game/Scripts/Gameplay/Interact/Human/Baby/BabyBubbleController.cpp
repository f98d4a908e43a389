/*
 * Gives two bubbles the same icon and lets the baby's current posture decide which of them is
 * visible. Starting a bubble sets _isBubbling, then the icon, then refreshes through ShowBubbles
 * and UpdatePosture. That flag separates a bubble that is merely hidden from one that has ended,
 * because posture updates are ignored while it is false.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBubbleController.h"

#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "engine/content/Fields.h"

namespace {
void Show(const engine::Ref<MindBubble>& bubble, bool shown) {
    if (MindBubble* b = bubble.Get()) b->Object().SetActive(shown);
}
}  // namespace

void BabyBubbleController::SetIcons(const std::string& icon) {
    // The hidden bubble gets the icon too, so a later change of posture only has to switch
    // visibility.
    for (const engine::Ref<MindBubble>* bubble : {&sittingMindBubble, &lieMindBubble}) {
        if (MindBubble* b = bubble->Get()) b->SetIcon(icon);
    }
}

void BabyBubbleController::StartBubble(const std::string& icon) {
    // Must come before ShowBubbles, which would otherwise end at the flag test in UpdatePosture
    // and show nothing.
    _isBubbling = true;
    SetIcons(icon);
    ShowBubbles();
}

void BabyBubbleController::StartToyBubble(ToyType toyType) {
    _isBubbling = true;
    if (const std::string* sprite = toySprites.Find(toyType)) SetIcons(*sprite);
    ShowBubbles();
}

void BabyBubbleController::ShowBubbles() {
    ::Baby* b = baby.Get();
    UpdatePosture(b ? b->CurrentPosture() : BabyPosture::None);
}

void BabyBubbleController::UpdatePosture(BabyPosture) {
    if (!_isBubbling) return;
    ::Baby* b = baby.Get();
    // Read from the baby itself, so a caller with an outdated posture cannot show the wrong
    // bubble. With no baby, or in a posture other than sitting or lying, both bubbles go off while
    // the bubbling goes on.
    const BabyPosture posture = b ? b->CurrentPosture() : BabyPosture::None;
    Show(sittingMindBubble, posture == BabyPosture::Sitting);
    Show(lieMindBubble, posture == BabyPosture::Lying);
}

// Leaves _isBubbling set, so the next UpdatePosture can bring a bubble back; StopBubbles clears it
// as well and so prevents that.
void BabyBubbleController::HideBubbles() {
    Show(sittingMindBubble, false);
    Show(lieMindBubble, false);
}

void BabyBubbleController::StopBubbles() {
    HideBubbles();
    _isBubbling = false;
}

void BabyBubbleController::Describe(engine::Fields<BabyBubbleController>& f) {
    f("baby", &BabyBubbleController::baby);
    f("sittingMindBubble", &BabyBubbleController::sittingMindBubble)("lieMindBubble", &BabyBubbleController::lieMindBubble);
    f("milkObjective", &BabyBubbleController::milkObjective)("bathObjective", &BabyBubbleController::bathObjective);
    f("pacifierObjective", &BabyBubbleController::pacifierObjective)("toySprites", &BabyBubbleController::toySprites);
    f.Method("StartBubbleMilk", &BabyBubbleController::StartBubbleMilk);
    f.Method("StartBubbleBath", &BabyBubbleController::StartBubbleBath);
    f.Method("StartPacifierBubble", &BabyBubbleController::StartPacifierBubble);
    f.Method("UpdatePosture", &BabyBubbleController::UpdatePosture);
    f.Method("ShowBubbles", &BabyBubbleController::ShowBubbles);
    f.Method("HideBubbles", &BabyBubbleController::HideBubbles);
    f.Method("StopBubbles", &BabyBubbleController::StopBubbles);
}

ENGINE_REGISTER(BabyBubbleController);
