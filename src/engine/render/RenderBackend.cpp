#include "engine/render/RenderBackend.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace engine {

void NullRenderBackend::Draw(const Camera& camera) {
    ++draws_[camera.Id()];
    ++total_;
}

Image NullRenderBackend::ReadPixels(const RenderTarget& target) { return Image(target.width, target.height); }

int NullRenderBackend::DrawCount(const Camera& camera) const {
    auto it = draws_.find(camera.Id());
    return it == draws_.end() ? 0 : it->second;
}

}  // namespace engine
