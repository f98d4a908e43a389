#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiImage.h"

// An icon that shows another sprite when the remote key "SwitchPrankBubbleIconToHand" says so
// (the prank bubbles' hand icon).
class SwitchBubbleIcon : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> iconImg;
    std::string switchOnSprite;

    // The remote switch, kept by the remote configuration.
    static bool SwitchBubbleIconToHand();

    void OnStart() override;
    static void Describe(engine::Fields<SwitchBubbleIcon>& f);
};
