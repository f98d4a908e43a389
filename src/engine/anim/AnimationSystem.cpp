/*
 * Steps the registered animation components once per AfterUpdate, in an order that matters: the
 * reach constraints come last because they correct poses the earlier passes have written.
 * Components add themselves to the sets through Get and can leave through Find, which does not
 * create a system.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/Skeleton2D.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem& AnimationSystem::Get() { return Runtime::Current().GetOrCreateSystem<AnimationSystem>(kOrder); }

AnimationSystem* AnimationSystem::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<AnimationSystem>() : nullptr;
}

namespace {
float DeltaFor(AnimatorUpdateMode mode) {
    return mode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}
}  // namespace

void AnimationSystem::AfterUpdate() {
    animators.ForEach([](Animator& a) { a.Update(DeltaFor(a.updateMode)); });
    players.ForEach([](ClipPlayer& p) { p.Update(DeltaFor(p.updateMode)); });
    // Skeletons get DeltaTime whatever update mode the animators use.
    skeletons.ForEach([](Skeleton2D& s) { s.Update(Time::DeltaTime()); });
    iks.ForEach([](TwoBoneIK& ik) { ik.Solve(); });
}

}  // namespace engine
