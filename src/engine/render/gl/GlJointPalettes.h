#pragma once
#include <cstdint>
#include <span>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Renderer;

// The joint matrices of each skinned renderer, uploaded each frame into a buffer texture (four
// RGBA32F texels a matrix) that the skinning vertex shader reads with texelFetch, so a skeleton
// has no uniform-count limit on its joints.
class GlJointPalettes {
public:
    GlJointPalettes() = default;
    ~GlJointPalettes();
    GlJointPalettes(const GlJointPalettes&) = delete;
    GlJointPalettes& operator=(const GlJointPalettes&) = delete;

    // Uploads the renderer's joint matrices; returns the buffer texture's GL name.
    unsigned Upload(const Renderer& renderer, std::span<const Mat4> joints);
    // Deletes the buffers of renderers that are gone.
    void Prune();
    // Forgets every buffer without deleting (the context is already gone).
    void Abandon() { entries_.clear(); }

private:
    struct Entry {
        Ref<const Renderer> source;
        unsigned buffer = 0, texture = 0;
    };
    std::unordered_map<uint64_t, Entry> entries_;
};

}  // namespace engine
