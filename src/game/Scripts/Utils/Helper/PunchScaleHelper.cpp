/*
 * Restarts a scale punch on a given object or on its own. Earlier tweens on that transform are
 * killed first, so quick repeats do not pile up.
 */
#include "Scripts/Utils/Helper/PunchScaleHelper.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void PunchScaleHelper::Punch(engine::SceneObject* target) {
    if (!target) return;
    engine::Transform& t = target->GetTransform();
    engine::Tweens::Kill(&t);
    // A punch cut short can leave the scale at, say, 1.15, and the next one would then settle
    // there instead of at 1.
    t.SetLocalScale({1, 1, 1});
    engine::Tweens::PunchScale(t, punch, duration, vibrato, elasticity)
        .SetLink(&Object(), engine::LinkBehaviour::RewindAndKillOnDisable);
}

void PunchScaleHelper::Describe(engine::Fields<PunchScaleHelper>& f) {
    f("punch", &PunchScaleHelper::punch)("duration", &PunchScaleHelper::duration);
    f("vibrato", &PunchScaleHelper::vibrato)("elasticity", &PunchScaleHelper::elasticity);
    // Punch is overloaded, so the casts pick the version each content name calls.
    f.Method("Punch", static_cast<void (PunchScaleHelper::*)()>(&PunchScaleHelper::Punch));
    f.Method("PunchTarget", static_cast<void (PunchScaleHelper::*)(engine::SceneObject*)>(&PunchScaleHelper::Punch));
}

ENGINE_REGISTER(PunchScaleHelper);
