#pragma once
#include <cstdint>

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine {

// A place the rendering camera can be: its own transform plus a lens. The camera brain follows
// the enabled one of highest priority (the most recently enabled among equals).
class VirtualCamera : public Component {
public:
    int priority = 10;
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 5000;

    // Makes this the newest among cameras of its priority.
    void MoveToTopOfPrioritySubqueue();
    uint64_t Activation() const { return activation_; }
    // True while a brain follows or blends to it.
    bool IsLive() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Describe(Fields<VirtualCamera>& f);

private:
    uint64_t activation_ = 0;
};

}  // namespace engine
