/*
 * Builds the tweens behind the Tweens functions and finds live ones again by target or id. The
 * Transform shortcuts come down to a pair of closures over a bare Transform pointer: a getter and
 * setter for a Tweener, or a startup and an apply for a PathNode. Adopt stamps the node with its
 * target and the life of the owning object, adds it to the TweenSystem and wraps it in a handle. A
 * path's two closures share their state through a shared_ptr that startup fills and apply reads,
 * so startup has to run first.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/SceneObject.h"

namespace engine::Tweens {

using engine::detail::DelayNode;
using engine::detail::PathNode;
using engine::detail::SequenceNode;
using engine::detail::Tweener;
using engine::detail::TweenNode;

namespace detail {
// The system and the returned handle share ownership of the node. A null target leaves the tween
// out of reach of KillTarget and its siblings, which refuse a null key.
Tween Adopt(std::shared_ptr<TweenNode> node, const void* target, std::shared_ptr<ObjectLife> guard) {
    node->target = target;
    node->guard = std::move(guard);
    TweenSystem::Get().Add(node);
    return Tween(std::move(node));
}
}  // namespace detail

namespace {

// The closures hold a bare Transform pointer, so the life of the owning object goes along as the
// guard. Without it the tween could outlive the transform and write through a dangling pointer.
template <TweenValueType V>
Tween OnTransform(Transform& t, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
    auto node = std::make_shared<Tweener<V>>(std::move(get), std::move(set), end);
    node->duration = duration;
    return detail::Adopt(std::move(node), &t, t.Object().Life());
}

// Takes the node by value, so a caller such as PunchScale can keep its own copy and go on setting
// it up after it has been adopted.
Tween PathOnTransform(Transform& t, std::shared_ptr<PathNode> node, float duration) {
    node->duration = duration;
    return detail::Adopt(std::move(node), &t, t.Object().Life());
}

Tween AxisMove(Transform& t, bool local, int axis, float end, float duration) {
    Transform* p = &t;
    return OnTransform<float>(
        t, [p, local, axis] { return (local ? p->LocalPosition() : p->Position())[axis]; },
        [p, local, axis](float v) {
            // Reads the position afresh on every write and replaces one component, so MoveX and
            // MoveY can run on the same transform without undoing each other.
            Vec3 pos = local ? p->LocalPosition() : p->Position();
            pos[axis] = v;
            if (local) {
                p->SetLocalPosition(pos);
            } else {
                p->SetPosition(pos);
            }
        },
        end, duration);
}

Tween AxisScale(Transform& t, int axis, float end, float duration) {
    Transform* p = &t;
    return OnTransform<float>(
        t, [p, axis] { return p->LocalScale()[axis]; },
        [p, axis](float v) {
            // As in AxisMove, the other two components are read at the moment of writing and so
            // keep what other tweens gave them.
            Vec3 s = p->LocalScale();
            s[axis] = v;
            p->SetLocalScale(s);
        },
        end, duration);
}

void SetRotation(Transform* p, bool local, const Quat& q) {
    if (local) {
        p->SetLocalRotation(q);
    } else {
        p->SetRotation(q);
    }
}

// A rotation to Euler angles: the shortest way between the two rotations, or a blend of the angles
// themselves, which keeps turns past 360°.
Tween EulerRotate(Transform& t, bool local, const Vec3& euler, float duration, RotateMode mode) {
    struct Path {
        bool byAngles = false;
        Quat fromRotation, toRotation;
        Vec3 fromAngles, toAngles;
    };
    auto path = std::make_shared<Path>();
    Transform* p = &t;
    auto node = std::make_shared<PathNode>();
    // Reads the start when the tween first runs, picks the kind of path, and returns the size of
    // the turn. By angles, going from (0, 0, 0) to (0, 720, 0) returns 720.
    node->startup = [p, local, euler, mode, path](bool relative) -> double {
        const Quat now = local ? p->LocalRotation() : p->Rotation();
        // A relative rotation goes by angles even in Shortest mode: adding 360° has to remain a
        // full turn, while as a quaternion it would end where it began.
        if (mode == RotateMode::Shortest && !relative) {
            path->fromRotation = now;
            path->toRotation = EulerToQuat(euler);
            return TweenValue<Quat>::Distance(now, path->toRotation);
        }
        path->byAngles = true;
        // Several sets of Euler angles describe the same rotation, so the start may differ from
        // the angles once set on the transform, and the way swept depends on the set returned
        // here.
        path->fromAngles = QuatToEuler(now);
        path->toAngles = relative ? path->fromAngles + euler : euler;
        return glm::length(path->toAngles - path->fromAngles);
    };
    node->apply = [p, local, path](float e, int loop) {
        using Q = TweenValue<Quat>;
        using A = TweenValue<Vec3>;
        if (path->byAngles) {
            // Each loop moves the span on by one change: with 0° to 90°, loop 2 runs from 180° to
            // 270°. The first pass uses the stored end instead of from + change, so rounding
            // cannot shift it.
            const Vec3 change = path->toAngles - path->fromAngles;
            const Vec3 from = A::Add(path->fromAngles, A::Repeat(change, loop));
            const Vec3 to = loop > 0 ? from + change : path->toAngles;
            SetRotation(p, local, EulerToQuat(A::Lerp(from, to, e)));
            return;
        }
        const Quat change = Q::Change(path->fromRotation, path->toRotation);
        const Quat from = loop > 0 ? Q::Add(path->fromRotation, Q::Repeat(change, loop)) : path->fromRotation;
        const Quat to = loop > 0 ? Q::Add(from, change) : path->toRotation;
        SetRotation(p, local, Q::Lerp(from, to, e));
    };
    return PathOnTransform(t, std::move(node), duration);
}

// The punch's offset at progress e, as a fraction of the punch: out to the full punch, then back
// and forth with linearly shrinking swings through `segments` smooth segments, ending at rest.
double PunchWave(double e, int segments, double elasticity) {
    // Progress at or beyond either end counts as rest, so the last step gives exactly 0 and the
    // punched value returns to where it was.
    if (e <= 0 || e >= 1) return 0;
    const int n = segments;
    // The turning points between segments. With n = 5 and elasticity 0.5 they are 0, 1, -0.375,
    // 0.5, -0.125, 0. With n = 1 both points are rest and the wave would be flat, so PunchScale
    // asks for at least 2.
    auto point = [n, elasticity](int i) -> double {
        if (i <= 0 || i >= n) return 0;
        const double size = static_cast<double>(n - i) / (n - 1);
        return i % 2 == 1 ? size : -size * elasticity;
    };
    const double pos = e * n;
    const int k = std::min(static_cast<int>(pos), n - 1);
    // A half cosine from 0 to 1 is level at both ends, so the segments join without a kink. In the
    // example above, e = 0.3 gives pos 1.5, k = 1 and s = 0.5: halfway from 1 to -0.375, or
    // 0.3125.
    const double s = (1 - std::cos(std::numbers::pi * (pos - k))) / 2;
    return point(k) + (point(k + 1) - point(k)) * s;
}

Tween JumpTo(Transform& t, bool local, const Vec3& end, float power, int jumps, float duration) {
    struct Path {
        Vec3 from, to;
    };
    auto path = std::make_shared<Path>();
    Transform* p = &t;
    // Zero or fewer jumps count as one; a count of 0 would flatten the arc into a straight slide.
    const int count = std::max(1, jumps);
    auto node = std::make_shared<PathNode>();
    // The length returned is that of the straight line; the height of the arcs is not part of it.
    node->startup = [p, local, end, path](bool relative) -> double {
        path->from = local ? p->LocalPosition() : p->Position();
        path->to = relative ? path->from + end : end;
        return glm::length(path->to - path->from);
    };
    node->apply = [p, local, path, power, count](float e, int) {
        // Each jump is a parabola over its share of the way: 4v(1 - v) peaks at 1 halfway.
        const double u = std::clamp(static_cast<double>(e), 0.0, 1.0) * count;
        const double v = u - std::floor(u);
        const float rise = static_cast<float>(power * 4 * v * (1 - v));
        // The rise is added in the space being moved in, so a local jump goes up along its
        // parent's axis and not the world's.
        const Vec3 pos = TweenValue<Vec3>::Lerp(path->from, path->to, e) + kUp * rise;
        if (local) {
            p->SetLocalPosition(pos);
        } else {
            p->SetPosition(pos);
        }
    };
    return PathOnTransform(t, std::move(node), duration);
}

}  // namespace

Tween ToAlpha(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    return To<float>([get] { return get().a; },
                     [get, set](float a) {
                         // Fetches the colour on every write, so changes made to red, green and
                         // blue while the tween runs are kept.
                         Color c = get();
                         c.a = a;
                         set(c);
                     },
                     alpha, duration);
}

Tween DelayedCall(float delay, std::function<void()> fn) {
    auto node = std::make_shared<DelayNode>();
    node->duration = std::max(0.0f, delay);
    node->onComplete = std::move(fn);
    // Passes a copy of the pointer because the node is still needed below. The ease is set after
    // adopting so that a default given on the way in cannot replace it.
    Tween tween = detail::Adopt(node);
    node->ease = Ease::Linear;
    return tween;
}

// Skips Adopt, so no target or guard is set here and nothing ties the sequence to an object yet.
Sequence NewSequence() {
    auto node = std::make_shared<SequenceNode>();
    TweenSystem::Get().Add(node);
    return Sequence(std::move(node));
}

// Writes the whole position on each step, so unlike the single-axis forms it overwrites whatever
// else moved the transform in between.
Tween Move(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return OnTransform<Vec3>(
        t, [p] { return p->Position(); }, [p](Vec3 v) { p->SetPosition(v); }, end, duration);
}
Tween MoveX(Transform& t, float end, float duration) { return AxisMove(t, false, 0, end, duration); }
Tween MoveY(Transform& t, float end, float duration) { return AxisMove(t, false, 1, end, duration); }
Tween MoveZ(Transform& t, float end, float duration) { return AxisMove(t, false, 2, end, duration); }

Tween LocalMove(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return OnTransform<Vec3>(
        t, [p] { return p->LocalPosition(); }, [p](Vec3 v) { p->SetLocalPosition(v); }, end, duration);
}
Tween LocalMoveX(Transform& t, float end, float duration) { return AxisMove(t, true, 0, end, duration); }
Tween LocalMoveY(Transform& t, float end, float duration) { return AxisMove(t, true, 1, end, duration); }
Tween LocalMoveZ(Transform& t, float end, float duration) { return AxisMove(t, true, 2, end, duration); }

Tween Rotate(Transform& t, const Vec3& euler, float duration, RotateMode mode) {
    return EulerRotate(t, false, euler, duration, mode);
}
Tween LocalRotate(Transform& t, const Vec3& euler, float duration, RotateMode mode) {
    return EulerRotate(t, true, euler, duration, mode);
}

// A quaternion keeps no count of full turns, so there is no RotateMode to choose here.
Tween Rotate(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return OnTransform<Quat>(
        t, [p] { return p->Rotation(); }, [p](Quat q) { p->SetRotation(q); }, end, duration);
}
Tween LocalRotate(Transform& t, const Quat& end, float duration) {
    Transform* p = &t;
    return OnTransform<Quat>(
        t, [p] { return p->LocalRotation(); }, [p](Quat q) { p->SetLocalRotation(q); }, end, duration);
}

Tween Scale(Transform& t, const Vec3& end, float duration) {
    Transform* p = &t;
    return OnTransform<Vec3>(
        t, [p] { return p->LocalScale(); }, [p](Vec3 v) { p->SetLocalScale(v); }, end, duration);
}
Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vec3(end), duration); }
Tween ScaleX(Transform& t, float end, float duration) { return AxisScale(t, 0, end, duration); }
Tween ScaleY(Transform& t, float end, float duration) { return AxisScale(t, 1, end, duration); }
Tween ScaleZ(Transform& t, float end, float duration) { return AxisScale(t, 2, end, duration); }

Tween PunchScale(Transform& t, const Vec3& punch, float duration, int vibrato, float elasticity) {
    auto rest = std::make_shared<Vec3>();
    Transform* p = &t;
    // One segment per vibration over the whole duration: vibrato 10 for 0.5 s gives 5. Very short
    // punches are raised to 2, one out and one back.
    const int segments = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    const double bounce = std::clamp(static_cast<double>(elasticity), 0.0, 1.0);
    auto node = std::make_shared<PathNode>();
    // The relative flag is ignored, as the punch is already an offset from the rest scale read
    // here.
    node->startup = [p, rest, punch](bool) -> double {
        *rest = p->LocalScale();
        return glm::length(punch);
    };
    node->apply = [p, rest, punch, segments, bounce](float e, int) {
        // Works from the stored rest scale and not the current one, so errors do not add up. With
        // rest 1, punch 0.2, 5 segments and elasticity 1, the first peak is 1.2 and the next swing
        // reaches 0.85.
        p->SetLocalScale(*rest + punch * static_cast<float>(PunchWave(e, segments, bounce)));
    };
    Tween tween = PathOnTransform(t, node, duration);
    node->ease = Ease::Linear;
    return tween;
}

Tween Jump(Transform& t, const Vec3& end, float power, int jumps, float duration) {
    return JumpTo(t, false, end, power, jumps, duration);
}
Tween LocalJump(Transform& t, const Vec3& end, float power, int jumps, float duration) {
    return JumpTo(t, true, end, power, jumps, duration);
}

int KillTarget(const void* key, bool complete) {
    // Tweens made from a plain getter and setter have a null target, so a null key would match all
    // of them at once.
    if (!key) return 0;
    return TweenSystem::Get().Kill([key](const TweenNode& n) { return n.target == key; }, complete);
}

int CompleteTarget(const void* key) {
    if (!key) return 0;
    return TweenSystem::Get().Complete([key](const TweenNode& n) { return n.target == key; });
}

int CountTarget(const void* key) {
    if (!key) return 0;
    return TweenSystem::Get().Count([key](const TweenNode& n) { return n.target == key; });
}

int KillById(std::string_view id, bool complete) {
    if (id.empty()) return 0;
    // The predicate holds a view and not a copy, so the string behind id has to last until the
    // call returns.
    return TweenSystem::Get().Kill([id](const TweenNode& n) { return n.id == id; }, complete);
}

int CompleteById(std::string_view id) {
    if (id.empty()) return 0;
    return TweenSystem::Get().Complete([id](const TweenNode& n) { return n.id == id; });
}

bool IsTweeningId(std::string_view id) {
    if (id.empty()) return false;
    return TweenSystem::Get().Count([id](const TweenNode& n) { return n.id == id; }) > 0;
}

// Also reaches tweens that have neither target nor id, which the other kill functions cannot find.
int KillAll(bool complete) {
    return TweenSystem::Get().Kill([](const TweenNode&) { return true; }, complete);
}

TweenSystem::Defaults& Defaults() { return TweenSystem::Get().defaults; }

}  // namespace engine::Tweens
