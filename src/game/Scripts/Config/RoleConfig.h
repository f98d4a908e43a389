#pragma once
#include <string>
#include "Scripts/Data/CharacterId.h"

#include "engine/content/Asset.h"

// A role the player can choose.
class RoleConfig : public engine::Asset {
public:
    CharacterId roleId = CharacterId::Mother;
    // The sprite of its cell.
    std::string roleIcon;
    // Choosing it needs a rewarded ad.
    bool isAds = false;

    static void Describe(engine::Fields<RoleConfig>& f);
};
