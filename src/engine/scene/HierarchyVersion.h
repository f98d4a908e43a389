#pragma once
#include <cstdint>

namespace engine {

// Counts re-parentings and sibling moves anywhere (Transform::SetParent, SetSiblingIndex), for
// caches that depend on the hierarchy's shape.
inline uint64_t& HierarchyVersion() {
    static uint64_t version = 0;
    return version;
}

}  // namespace engine
