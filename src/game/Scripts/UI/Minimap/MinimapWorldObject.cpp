/*
 * Asks the minimap to add or remove this object's icon: at start if showOnStart is set, and on
 * destruction in any case.
 */
#include "Scripts/UI/Minimap/MinimapWorldObject.h"

#include "Scripts/UI/Minimap/MinimapController.h"
#include "Scripts/UI/Minimap/MinimapIcon.h"
#include "engine/content/Fields.h"

void MinimapWorldObject::SetIcon(bool isEnable) {
    MinimapController* map = MinimapController::TryInstance();
    if (!map) return;
    if (isEnable) {
        map->AddWorldObject(this);
    } else {
        map->RemoveWorldObject(this);
    }
}

void MinimapWorldObject::OnStart() {
    if (showOnStart) SetIcon(true);
}

// Returns the icon to the pool; otherwise the map would keep an entry for a destroyed object. The
// map ignores objects it doesn't hold.
void MinimapWorldObject::OnDestroy() { SetIcon(false); }

void MinimapWorldObject::Describe(engine::Fields<MinimapWorldObject>& f) {
    using M = MinimapWorldObject;
    f("iconTemplate", &M::iconTemplate)("Follow", &M::Follow)("RotateToDirection", &M::RotateToDirection);
    f("showOnStart", &M::showOnStart);
}

ENGINE_REGISTER(MinimapWorldObject);
