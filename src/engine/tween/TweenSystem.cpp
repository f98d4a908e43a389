/*
 * Keeps the list of top-level tweens and moves them by their clocks, once per fixed step and once
 * after each update. Callbacks may add, nest or kill tweens at any point, so passes go by index up
 * to a count taken beforehand, and the bulk operations work on copied lists. Killing only marks a
 * tween; Sweep takes it off the list and frees what it holds once no pass is running.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
bool IsEnabled(const Object* o) {
    if (const auto* so = dynamic_cast<const SceneObject*>(o)) return so->ActiveInHierarchy();
    if (const auto* c = dynamic_cast<const Component*>(o)) return c->IsActiveAndEnabled();
    // Other kinds of object have no enabled state to lose.
    return true;
}

// Matches the scene object itself and any component sitting on it.
bool BelongsTo(const std::shared_ptr<ObjectLife>& life, const SceneObject& obj) {
    if (!life || !life->object) return false;
    if (life->object == &obj) return true;
    const auto* c = dynamic_cast<const Component*>(life->object);
    return c && &c->Object() == &obj;
}
}  // namespace

TweenSystem& TweenSystem::Get() { return Runtime::Current().GetOrCreateSystem<TweenSystem>(kOrder); }

TweenSystem::~TweenSystem() {
    // The runtime is going: tweens die without callbacks, and handles kept elsewhere go inert.
    for (auto& node : roots_) {
        node->killed = true;
        node->Release();
    }
}

// Overwrites the ease and clock, so a tween's own settings have to be applied after this call.
// Sequences keep their linear ease, as another would warp the timing of everything inside.
void TweenSystem::Add(const std::shared_ptr<detail::TweenNode>& node) {
    if (!dynamic_cast<detail::SequenceNode*>(node.get())) node->ease = defaults.ease;
    node->update = defaults.update;
    node->joinFrame = Runtime::Current().GetTime().frameCount + 1;
    roots_.push_back(node);
}

bool TweenSystem::CheckLife(detail::TweenNode& node) {
    if (node.killed) return false;
    bool dies = !node.GuardAlive();
    if (node.link) {
        const Object* linked = node.link->object;
        if (!linked) {
            dies = true;
        } else if (node.linkBehaviour != LinkBehaviour::KillOnDestroy && !IsEnabled(linked)) {
            // Has to come before the kill, because a killed tween ignores Rewind.
            if (node.linkBehaviour == LinkBehaviour::RewindAndKillOnDisable) node.Rewind();
            dies = true;
        }
    }
    if (dies) node.Kill(false);
    return !dies;
}

void TweenSystem::Pass(bool fixedStep, float dt) {
    const TimeState& time = Runtime::Current().GetTime();
    // Counted rather than flagged, so a pass started inside another cannot sweep the list the
    // outer one is walking.
    ++passDepth_;
    // Tweens added by callbacks during the pass wait for their first frame anyway.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference outlives a growing list, since the list holds pointers and removes them
        // only in Sweep.
        detail::TweenNode& node = *roots_[i];
        if (node.killed || !node.IsRoot() || node.joinFrame > time.frameCount) continue;
        if ((node.update == TweenUpdate::FixedStep) != fixedStep) continue;
        if (!CheckLife(node) || node.paused) continue;
        const float step = fixedStep                                  ? dt
                           : node.update == TweenUpdate::UnscaledTime ? time.unscaledDeltaTime
                                                                      : time.deltaTime;
        node.Advance(step);
    }
    --passDepth_;
    Sweep();
}

void TweenSystem::FixedStep(float dt) { Pass(true, dt); }

void TweenSystem::AfterUpdate() {
    // Paused, waiting and fixed-step tweens die with their objects too.
    const size_t count = roots_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenNode& node = *roots_[i];
        if (node.IsRoot()) CheckLife(node);
    }
    // The 0 is not used: outside fixed steps each tween takes its delta from the runtime's time.
    Pass(false, 0);
}

// The matches are collected first, because an OnKill callback may add a tween and so invalidate a
// loop over the list.
void TweenSystem::ObjectDestroying(SceneObject& obj) {
    // Killed while the object still exists, so OnKill callbacks may still look at it.
    std::vector<std::shared_ptr<detail::TweenNode>> dying;
    for (const auto& node : roots_) {
        if (node->killed || !node->IsRoot()) continue;
        if (BelongsTo(node->link, obj) || BelongsTo(node->guard, obj)) dying.push_back(node);
    }
    for (const auto& node : dying) node->Kill(false);
}

// Returns owning copies, so callers can run callbacks while the list changes. Paused tweens are
// included.
std::vector<std::shared_ptr<detail::TweenNode>> TweenSystem::Matching(
    const std::function<bool(const detail::TweenNode&)>& match) const {
    std::vector<std::shared_ptr<detail::TweenNode>> out;
    for (const auto& node : roots_) {
        if (!node->killed && node->IsRoot() && match(*node)) out.push_back(node);
    }
    return out;
}

int TweenSystem::Kill(const std::function<bool(const detail::TweenNode&)>& match, bool complete) {
    int killed = 0;
    for (const auto& node : Matching(match)) {
        // A callback of an earlier tween may have killed this one; it is then not counted.
        if (node->killed) continue;
        node->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::Complete(const std::function<bool(const detail::TweenNode&)>& match) {
    int completed = 0;
    for (const auto& node : Matching(match)) {
        if (node->killed) continue;
        node->Complete();
        ++completed;
    }
    return completed;
}

int TweenSystem::Count(const std::function<bool(const detail::TweenNode&)>& match) const {
    int n = 0;
    for (const auto& node : roots_) {
        // Active also leaves out tweens whose linked or written object is gone but which no pass
        // has killed yet.
        if (node->IsRoot() && node->Active() && match(*node)) ++n;
    }
    return n;
}

void TweenSystem::Sweep() {
    if (passDepth_ > 0) return;
    // Nested tweens leave without Release, since their sequence still plays them.
    std::erase_if(roots_, [](const std::shared_ptr<detail::TweenNode>& node) {
        if (node->killed) {
            node->Release();
            return true;
        }
        return !node->IsRoot();
    });
}

}  // namespace engine
