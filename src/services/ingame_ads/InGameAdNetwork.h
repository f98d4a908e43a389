#pragma once

namespace engine {
class Object;
}

namespace services {

// The in-game-ad network, which draws ads on surfaces inside the 3D scene for a camera it is given.
class InGameAdNetwork {
public:
    virtual ~InGameAdNetwork() = default;
    virtual void SetCamera(const engine::Object* camera) = 0;
    virtual void Start() = 0;
};

}  // namespace services
