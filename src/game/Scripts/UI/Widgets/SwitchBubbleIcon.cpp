/*
 * Swaps the icon's sprite once, at start, if the remote switch is on and both an image and a
 * replacement sprite are set; a later change of the switch has no effect on it.
 */
#include "Scripts/UI/Widgets/SwitchBubbleIcon.h"

#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "engine/content/Fields.h"

bool SwitchBubbleIcon::SwitchBubbleIconToHand() { return RemoteConfigManager::switchBubbleIconToHand; }

void SwitchBubbleIcon::OnStart() {
    if (SwitchBubbleIconToHand() && iconImg && !switchOnSprite.empty()) iconImg->sprite = switchOnSprite;
}

void SwitchBubbleIcon::Describe(engine::Fields<SwitchBubbleIcon>& f) {
    f("iconImg", &SwitchBubbleIcon::iconImg)("switchOnSprite", &SwitchBubbleIcon::switchOnSprite);
}

ENGINE_REGISTER(SwitchBubbleIcon);
