#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;
class Transform;

enum class Space { World, Self };

// The watched transforms that moved (themselves or through a parent) since the system that
// mirrors them last took the list; each is listed once, and a destroyed one leaves a null entry.
class TransformLog {
public:
    TransformLog() = default;
    TransformLog(const TransformLog&) = delete;
    TransformLog& operator=(const TransformLog&) = delete;
    ~TransformLog();

    // Hands over the moved transforms (null entries included) and starts a new list.
    void Take(std::vector<Transform*>& out);
    // Drops one transform from the current list (no-op when it is not listed).
    void Remove(Transform& t);
    bool Empty() const { return entries_.empty(); }

private:
    friend class Transform;
    std::vector<Transform*> entries_;
};

// Position, rotation and scale of a scene object relative to its parent. Euler angles are in
// degrees, applied Z, then X, then Y. World values are derived and cached.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    SceneObject& Object() const { return owner_; }
    Transform* Parent() const;
    // Re-parents the object; with worldPositionStays its world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    // The child (or descendant, with "a/b" paths) of that name; null when none.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;

    const Vec3& LocalPosition() const { return localPosition_; }
    const Quat& LocalRotation() const { return localRotation_; }
    const Vec3& LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 LocalEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    void SetLocalPositionAndRotation(const Vec3& p, const Quat& q);

    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 EulerAngles() const { return QuatToEuler(Rotation()); }
    void SetEulerAngles(const Vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    // The world scale, ignoring skew.
    Vec3 LossyScale() const;

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    // Turns the object so its forward axis points along the direction.
    void SetForward(const Vec3& direction);

    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return Rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return glm::inverse(Rotation()) * d; }
    Vec3 TransformVector(const Vec3& v) const;

    void Translate(const Vec3& delta, Space space = Space::Self);
    void Rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void RotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void LookAt(const Vec3& target, const Vec3& worldUp = kUp);

    // Set whenever this transform or one above it moves; systems that mirror transforms clear it,
    // after reading LocalToWorld (a move below a flagged, dirty transform is not propagated again).
    bool hasChanged = true;

    // Lists this transform in `log` at each move from now on (null stops it); `data` is the
    // watching system's own record for it. One system watches a transform at a time.
    void Watch(TransformLog* log, void* data);
    TransformLog* WatchedBy() const { return log_; }
    void* WatchData() const { return logData_; }
    bool Logged() const { return logSlot_ >= 0; }

private:
    friend class TransformLog;
    void MarkDirty();
    // First of the fields, so it sits beside `hasChanged`: every move reads both.
    mutable bool dirty_ = true;
    TransformLog* log_ = nullptr;
    void* logData_ = nullptr;
    int logSlot_ = -1;
    SceneObject& owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 world_{1.0f};
};

}  // namespace engine
