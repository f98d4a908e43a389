/*
 * Shows one role's icon and ad badge, and on a press runs the owner's callback, then reports the
 * role to analytics.
 */
#include "Scripts/UI/Panels/RoleItemUI.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Config/RoleConfig.h"
#include "engine/content/Fields.h"

void RoleItemUI::Init(const RoleConfig* roleConfig) {
    if (!roleConfig) return;
    if (roleIcon) roleIcon->sprite = roleConfig->roleIcon;
    if (adsButton) adsButton->SetActive(roleConfig->isAds);
    _character = engine::EnumName(roleConfig->roleId);
}

void RoleItemUI::OnSelect() {
    // The choice may close the popup and take this cell with it.
    const std::string character = _character;
    if (onSelect) {
        // Runs a copy: if the call destroys this cell, its onSelect goes too, and a function must
        // not be destroyed while it executes.
        const std::function<void()> select = onSelect;
        select();
    }
    AnalyticManager::TrackSwitchRoleSwitched(character);
}

void RoleItemUI::Describe(engine::Fields<RoleItemUI>& f) {
    f("roleIcon", &RoleItemUI::roleIcon)("adsButton", &RoleItemUI::adsButton);
    f.Method("OnSelect", &RoleItemUI::OnSelect);
}

ENGINE_REGISTER(RoleItemUI);
