#include "engine/render/RenderSystem.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Particles.h"
#include "engine/render/TrailView.h"

namespace engine {

RenderSystem& RenderSystem::Get() { return Runtime::Current().GetOrCreateSystem<RenderSystem>(kOrder); }

RenderSystem* RenderSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::AfterUpdate() {
    particles.ForEach([](Particles& p) {
        const float dt = p.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        p.Simulate(dt * p.simulationSpeed);
    });
}

void RenderSystem::Render() {
    brains.ForEach(
        [](CameraBrain& b) { b.UpdateBrain(b.ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime()); });
    const double now = Time::GameTime();
    trails.ForEach([now](TrailView& t) { t.Sample(now); });
    for (Camera* cam : Camera::AllCameras()) backend_->Draw(*cam);
}

}  // namespace engine
