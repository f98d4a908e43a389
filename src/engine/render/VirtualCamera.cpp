/*
 * Keeps enabled virtual cameras in the render system's list and stamps them with activation
 * numbers that order equals in priority. Enabling takes a fresh number, and a camera can take
 * another later to move ahead without being disabled.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/content/Fields.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void VirtualCamera::Describe(Fields<VirtualCamera>& f) {
    f("priority", &VirtualCamera::priority)("fieldOfView", &VirtualCamera::fieldOfView);
    f("nearClipPlane", &VirtualCamera::nearClipPlane)("farClipPlane", &VirtualCamera::farClipPlane);
}

void VirtualCamera::MoveToTopOfPrioritySubqueue() { activation_ = RenderSystem::Get().NextActivation(); }

bool VirtualCamera::IsLive() const {
    RenderSystem* sys = RenderSystem::Find();
    if (!sys) return false;
    for (CameraBrain* b : sys->brains.Items()) {
        // Compared by address in the brains' present choices, so being enabled is not enough to be
        // live.
        if (b->ActiveVirtualCamera() == this) return true;
    }
    return false;
}

void VirtualCamera::OnEnable() {
    RenderSystem& sys = RenderSystem::Get();
    activation_ = sys.NextActivation();
    sys.virtualCameras.Add(this);
}

void VirtualCamera::OnDisable() {
    if (auto* sys = RenderSystem::Find()) sys->virtualCameras.Remove(this);
}

ENGINE_REGISTER(VirtualCamera);

}  // namespace engine
