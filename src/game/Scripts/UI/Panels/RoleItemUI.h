#pragma once
#include <functional>
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/ui/UiImage.h"

class RoleConfig;

// A cell of the role choice: the role's icon, and an ad badge for a role that needs an ad.
class RoleItemUI : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> roleIcon;
    engine::Ref<engine::SceneObject> adsButton;
    std::function<void()> onSelect;

    void Init(const RoleConfig* roleConfig);
    // The cell's button.
    void OnSelect();
    // The CharacterId name of its role.
    const std::string& Character() const { return _character; }

    static void Describe(engine::Fields<RoleItemUI>& f);

private:
    std::string _character;
};
