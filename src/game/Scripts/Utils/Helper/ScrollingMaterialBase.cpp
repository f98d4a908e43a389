/*
 * Runs an endless tween on a material's texture offset, started on enable and killed on disable.
 * Subclasses supply the material and the tween's target.
 */
#include "Scripts/Utils/Helper/ScrollingMaterialBase.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void ScrollingMaterialBase::OnEnable() {
    engine::Material* material = GetMaterial();
    // Comes before the early return, so an old scroll ends even if no new one starts.
    engine::Tweens::KillTarget(GetTweenTarget(), false);
    // A zero direction cannot be normalised.
    if (!material || glm::length(direction) <= 0) return;
    _offset = {0, 0};
    engine::Ref<engine::Material> guard = material;
    // Only the angle of direction counts: (0, 2) gives the goal (0, -1), and the next loop carries
    // on to (0, -2).
    engine::Tweens::To<engine::Vec2>([this] { return _offset; },
                                     [this, guard](engine::Vec2 v) {
                                         _offset = v;
                                         if (engine::Material* m = guard.Get()) m->textureOffset = v;
                                     },
                                     -glm::normalize(direction), speed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetTarget(GetTweenTarget())
        .SetLink(&Object());
}

void ScrollingMaterialBase::Describe(engine::Fields<ScrollingMaterialBase>& f) {
    f("direction", &ScrollingMaterialBase::direction)("speed", &ScrollingMaterialBase::speed);
}
