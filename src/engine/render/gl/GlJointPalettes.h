#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class SkinnedMeshView;

// The joint matrices of each skinned renderer, uploaded each frame into a buffer texture (four
// RGBA32F texels a matrix) that the skinning vertex shader reads with texelFetch, so a skeleton
// has no uniform-count limit on its joints.
class GlJointPalettes {
public:
    GlJointPalettes() = default;
    ~GlJointPalettes();
    GlJointPalettes(const GlJointPalettes&) = delete;
    GlJointPalettes& operator=(const GlJointPalettes&) = delete;

    // Uploads the renderer's current joint matrices; returns the buffer texture's GL name.
    unsigned Upload(const SkinnedMeshView& view);
    // Deletes the buffers of renderers that are gone.
    void Prune();
    // Forgets every buffer without deleting (the context is already gone).
    void Abandon() { entries_.clear(); }

private:
    struct Entry {
        Ref<const SkinnedMeshView> source;
        unsigned buffer = 0, texture = 0;
    };
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Mat4> scratch_;
};

}  // namespace engine
