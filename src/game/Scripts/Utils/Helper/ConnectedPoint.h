#pragma once
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"

// A node of a waypoint graph (the fish tank's): it knows the points it leads to.
class ConnectedPoint : public engine::Component {
public:
    std::vector<engine::Ref<ConnectedPoint>> connecteds;

    engine::Vec3 Position() const;
    // One of the connected points for which `condition` holds (all of them without a condition),
    // chosen at random (from `random`, the game's shared source without one); false and null
    // when none does.
    bool TryGetRandomConnectedPoint(ConnectedPoint*& point, const std::function<bool(const ConnectedPoint&)>& condition = {},
                                    engine::Random* random = nullptr) const;

    static void Describe(engine::Fields<ConnectedPoint>& f);
};
