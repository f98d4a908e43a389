/*
 * Passes an open or close request on to each lid flap of the parcel with the same instant flag, so
 * the flaps move together.
 */
#include "Scripts/Gameplay/Shop/ShopPackageModel.h"

#include "Scripts/Gameplay/Shop/RotatePackageCover.h"
#include "engine/content/Fields.h"

void ShopPackageModel::GetOpened(bool instant) {
    for (auto& cover : covers) {
        // An empty slot in the list, or a flap that no longer exists, is skipped and the rest
        // still turn.
        if (RotatePackageCover* c = cover.Get()) c->GetOpened(instant);
    }
}

void ShopPackageModel::GetClosed(bool instant) {
    for (auto& cover : covers) {
        if (RotatePackageCover* c = cover.Get()) c->GetClosed(instant);
    }
}

void ShopPackageModel::Describe(engine::Fields<ShopPackageModel>& f) {
    f("covers", &ShopPackageModel::covers);
    f.Method("GetOpened", &ShopPackageModel::GetOpened);
    f.Method("GetClosed", &ShopPackageModel::GetClosed);
}

ENGINE_REGISTER(ShopPackageModel);
