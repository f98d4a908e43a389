/*
 * Records draw lists instead of drawing them: BeginFrame empties the kept lists, Draw stores one
 * per camera, and LastList finds it by camera id.
 */
#include "engine/render/RenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace engine {

void NullRenderBackend::BeginFrame() {
    // Emptied rather than dropped: the storage is used again, the meshes are let go.
    for (size_t i = 0; i < kept_; ++i) lists_[i].Clear();
    kept_ = 0;
}

void NullRenderBackend::Draw(const DrawList& list) {
    ++draws_[list.cameraId];
    ++total_;
    size_t i = 0;
    while (i < kept_ && lists_[i].cameraId != list.cameraId) ++i;
    // A camera drawn twice in a frame replaces its list; a new one takes the next slot, growing
    // the vector only when none is spare.
    if (i == kept_) {
        if (kept_ == lists_.size()) lists_.emplace_back();
        ++kept_;
    }
    lists_[i] = list;
}

Image NullRenderBackend::ReadPixels(const RenderTarget& target) { return Image(target.width, target.height); }

const DrawList* NullRenderBackend::LastList(const Camera& camera) const {
    for (size_t i = 0; i < kept_; ++i) {
        if (lists_[i].cameraId == camera.Id()) return &lists_[i];
    }
    return nullptr;
}

// BeginFrame does not reset these counts, so they run over the back-end's whole life.
int NullRenderBackend::DrawCount(const Camera& camera) const {
    auto it = draws_.find(camera.Id());
    return it == draws_.end() ? 0 : it->second;
}

}  // namespace engine
