/*
 * Chooses a random neighbour by first gathering the links that pass the condition and then drawing
 * one of them.
 */
#include "Scripts/Utils/Helper/ConnectedPoint.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

engine::Vec3 ConnectedPoint::Position() const { return GetTransform().Position(); }

bool ConnectedPoint::TryGetRandomConnectedPoint(ConnectedPoint*& point,
                                                const std::function<bool(const ConnectedPoint&)>& condition,
                                                engine::Random* random) const {
    std::vector<ConnectedPoint*> passing;
    for (const engine::Ref<ConnectedPoint>& ref : connecteds) {
        ConnectedPoint* p = ref.Get();
        // Empty references are skipped before the condition sees them. A point listed twice is
        // gathered twice and so is twice as likely.
        if (p && (!condition || condition(*p))) passing.push_back(p);
    }
    if (passing.empty()) {
        point = nullptr;
        return false;
    }
    engine::Random& source = random ? *random : engine::Random::Global();
    // The upper bound has to be exclusive: three passing points need an index of 0, 1 or 2. An
    // empty list has already returned above.
    point = passing[static_cast<size_t>(source.Range(0, static_cast<int>(passing.size())))];
    return true;
}

void ConnectedPoint::Describe(engine::Fields<ConnectedPoint>& f) { f("connecteds", &ConnectedPoint::connecteds); }

ENGINE_REGISTER(ConnectedPoint);
