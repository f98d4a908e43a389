/*
 * Registers the role asset and names its id, icon and ad flag.
 */
#include "Scripts/Config/RoleConfig.h"

#include "engine/content/Fields.h"

void RoleConfig::Describe(engine::Fields<RoleConfig>& f) {
    f("roleId", &RoleConfig::roleId)("roleIcon", &RoleConfig::roleIcon)("isAds", &RoleConfig::isAds);
}

ENGINE_REGISTER(RoleConfig);
