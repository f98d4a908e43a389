#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Data/ToyType.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyPosture.h"
#include "Scripts/Utils/SerializedDictionary.h"

class Baby;
class MindBubble;

// What the baby wants, in a thought bubble over its head: one bubble placed for sitting, one for
// lying, the one of the baby's posture showing.
class BabyBubbleController : public QLMonoBehaviour {
public:
    engine::Ref<::Baby> baby;
    engine::Ref<MindBubble> sittingMindBubble;
    engine::Ref<MindBubble> lieMindBubble;
    // Sprite names of the game's sheets.
    std::string milkObjective;
    std::string bathObjective;
    std::string pacifierObjective;
    SerializedDictionary<ToyType, std::string> toySprites;

    bool IsBubbling() const { return _isBubbling; }
    void StartBubbleMilk() { StartBubble(milkObjective); }
    void StartBubbleBath() { StartBubble(bathObjective); }
    void StartPacifierBubble() { StartBubble(pacifierObjective); }
    // The toy's sprite when there is one; else the bubbles keep their icon.
    void StartToyBubble(ToyType toyType);
    // While bubbling, the bubble of the baby's current posture shows (the argument is not read).
    void UpdatePosture(BabyPosture posture);
    void ShowBubbles();
    // Hidden until the next posture update.
    void HideBubbles();
    // Hidden for good.
    void StopBubbles();

    static void Describe(engine::Fields<BabyBubbleController>& f);

private:
    void StartBubble(const std::string& icon);
    void SetIcons(const std::string& icon);
    bool _isBubbling = false;
};
