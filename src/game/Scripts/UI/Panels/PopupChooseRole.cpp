/*
 * Fills the role container with one clickable cell for each non-null role whenever the panel
 * appears. A click on a cell closes the panel and then raises a short notice; refusing reports to
 * analytics before it closes. The click handlers run long after Init() has returned, so they hold
 * the panel through a Ref and test it on use.
 */
#include "Scripts/UI/Panels/PopupChooseRole.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Config/RoleConfig.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "Scripts/UI/Panels/RoleItemUI.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void PopupChooseRole::OnAppear() {
    UIPanel::OnAppear();
    Init();
}

void PopupChooseRole::Init() {
    // Without this, each further show would add another set of cells beside the earlier one.
    if (roleContainer) Utils::DestroyChildren(&roleContainer->Object());
    engine::Ref<PopupChooseRole> self = this;
    for (const RoleConfig* role : roles) {
        // With no prefab or container no cell is built, yet the show is still tracked below.
        if (!role || !roleItemPrefab || !roleContainer) continue;
        RoleItemUI* item = engine::Instantiate(roleItemPrefab.Get(), &roleContainer->GetTransform());
        if (!item) continue;
        item->Object().SetActive(true);
        item->Init(role);
        item->onSelect = [self] {
            if (self) self->Close();
            PopupNotification::Show(kComingSoon, kComingSoonSeconds);
        };
    }
    AnalyticManager::TrackSwitchRoleShow();
}

void PopupChooseRole::Refuse() {
    AnalyticManager::TrackSwitchRoleNoThanks();
    Close();
}

void PopupChooseRole::Describe(engine::Fields<PopupChooseRole>& f) {
    f.Inherit<UIPanel>();
    f("roles", &PopupChooseRole::roles)("roleItemPrefab", &PopupChooseRole::roleItemPrefab);
    f("roleContainer", &PopupChooseRole::roleContainer);
    f.Method("Refuse", &PopupChooseRole::Refuse);
}

ENGINE_REGISTER(PopupChooseRole);
