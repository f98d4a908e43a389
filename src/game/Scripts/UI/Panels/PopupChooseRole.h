#pragma once
#include <vector>

#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiRect.h"

class RoleConfig;
class RoleItemUI;

// The role choice: a cell per role. Roles cannot be switched yet: choosing one closes the popup
// and says so.
class PopupChooseRole : public UIPanelOf<PopupChooseRole, UiPanelType::PopupChooseRole> {
public:
    static constexpr const char* kComingSoon = "Feature coming soon!";
    static constexpr float kComingSoonSeconds = 2;

    std::vector<RoleConfig*> roles;
    engine::Ref<RoleItemUI> roleItemPrefab;
    engine::Ref<engine::UiRect> roleContainer;

    void OnAppear() override;
    // Builds a cell per role (the container emptied first).
    void Init();
    // The no-thanks button.
    void Refuse();

    static void Describe(engine::Fields<PopupChooseRole>& f);
};
