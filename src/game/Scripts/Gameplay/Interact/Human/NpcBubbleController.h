#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "Scripts/Utils/SerializedDictionary.h"

// A character's thought bubble: which icon each wish shows.
class NpcBubbleController : public QLMonoBehaviour {
public:
    engine::Ref<MindBubble> mindBubble;
    // Sprite names by bubble.
    SerializedDictionary<BubbleType, std::string> bubbleSprites;

    // Shows the bubble; with the type's sprite when there is one, else with the last icon.
    void ShowBubble(BubbleType bubbleType);
    void HideBubble();

    static void Describe(engine::Fields<NpcBubbleController>& f);
};
