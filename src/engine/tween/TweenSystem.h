#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/tween/TweenNode.h"

namespace engine {

// Plays every tween of the runtime: game-time and unscaled ones after OnUpdate and the routines,
// fixed-step ones in each fixed step. Tweens made during a frame first move in the next one.
class TweenSystem final : public RuntimeSystem {
public:
    static constexpr int kOrder = 100;
    // The running runtime's tween system, made on first use.
    static TweenSystem& Get();

    TweenSystem() = default;
    ~TweenSystem() override;

    // What a new tween starts with unless told otherwise.
    struct Defaults {
        Ease ease = Ease::OutQuad;
        TweenUpdate update = TweenUpdate::GameTime;
    };
    Defaults defaults;

    // Takes a new top-level tween, giving it the defaults.
    void Add(const std::shared_ptr<detail::TweenNode>& node);
    // Kills (or completes and kills) the top-level tweens that match; returns how many.
    int Kill(const std::function<bool(const detail::TweenNode&)>& match, bool complete);
    // Completes the top-level tweens that match; returns how many.
    int Complete(const std::function<bool(const detail::TweenNode&)>& match);
    // Counts the live top-level tweens that match.
    int Count(const std::function<bool(const detail::TweenNode&)>& match) const;

    void FixedStep(float dt) override;
    void AfterUpdate() override;
    void ObjectDestroying(SceneObject& obj) override;

private:
    void Pass(bool fixedStep, float dt);
    // Ends a tween whose linked or written object is gone or disabled; false when it did.
    bool CheckLife(detail::TweenNode& node);
    std::vector<std::shared_ptr<detail::TweenNode>> Matching(
        const std::function<bool(const detail::TweenNode&)>& match) const;
    // Drops dead and nested tweens from the list, outside any pass.
    void Sweep();

    std::vector<std::shared_ptr<detail::TweenNode>> roots_;
    int passDepth_ = 0;
};

}  // namespace engine
