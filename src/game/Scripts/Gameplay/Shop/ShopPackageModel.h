#pragma once
#include <vector>

#include "engine/scene/Component.h"

class RotatePackageCover;

// A parcel's model: its lid flaps open and close together.
class ShopPackageModel : public engine::Component {
public:
    std::vector<engine::Ref<RotatePackageCover>> covers;

    void GetOpened(bool instant);
    void GetClosed(bool instant);

    static void Describe(engine::Fields<ShopPackageModel>& f);
};
