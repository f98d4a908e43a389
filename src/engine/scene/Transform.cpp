/*
 * Stores a pose relative to the parent and derives world values by walking up the owner's parents.
 * The local setters write their fields and call MarkDirty, which flags the subtree and enters
 * watched transforms in their log; LocalToWorld rebuilds flagged matrices on demand. World-space
 * setters convert into the parent's space and then go through the local ones. Sibling order lives
 * in the list that owns the scene object.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->GetTransform() : nullptr;
}

int Transform::ChildCount() const { return static_cast<int>(owner_.Children().size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = owner_.Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return &children[index]->GetTransform();
}

// With "a/b", a child named "a" that has no "b" does not end the search: the loop goes on to the
// next "a".
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : owner_.Children()) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return &child->GetTransform();
        if (Transform* t = child->GetTransform().Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (Transform* p = t->Parent()) t = p;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at the transform itself, so it counts as its own child; a null ancestor gives false.
    for (const Transform* t = this; t; t = t->Parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

TransformLog::~TransformLog() {
    for (Transform* t : entries_) {
        if (t) t->logSlot_ = -1;
    }
}

void TransformLog::Take(std::vector<Transform*>& out) {
    out.swap(entries_);
    entries_.clear();
    for (Transform* t : out) {
        if (t) t->logSlot_ = -1;
    }
}

void TransformLog::Remove(Transform& t) {
    if (t.log_ != this || t.logSlot_ < 0) return;
    // Nulled, not erased: erasing would shift later entries away from the logSlot_ index their
    // transforms hold.
    entries_[static_cast<size_t>(t.logSlot_)] = nullptr;
    t.logSlot_ = -1;
}

Transform::~Transform() {
    if (log_) log_->Remove(*this);
}

void Transform::Watch(TransformLog* log, void* data) {
    // Must come before log_ changes, since Remove ignores a transform whose log_ is another log.
    if (log_ != log && log_) log_->Remove(*this);
    log_ = log;
    logData_ = log ? data : nullptr;
}

void Transform::MarkDirty() {
    // LocalToWorld cleans a matrix only after those above it, so the ones below a dirty transform
    // are still dirty from the earlier mark. A cleared hasChanged must be raised again even if the
    // matrix was not rebuilt.
    if (dirty_ && hasChanged) return;
    dirty_ = true;
    hasChanged = true;
    if (log_ && logSlot_ < 0) {
        logSlot_ = static_cast<int>(log_->entries_.size());
        log_->entries_.push_back(this);
    }
    for (const auto& child : owner_.Children()) child->GetTransform().MarkDirty();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quat& q) {
    // The matrix and inverse math expects unit length; normalizing here stops rounding from
    // building up over repeated turns.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkDirty();
}
void Transform::SetLocalPositionAndRotation(const Vec3& p, const Quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const {
    if (dirty_) {
        // Translation times rotation times scale, written out: the rotation's columns scaled,
        // the position beside them (what the two matrix products give, without them).
        Mat4 local = glm::mat4_cast(localRotation_);
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = Vec4(localPosition_, 1.0f);
        const Transform* parent = Parent();
        // The recursion refreshes dirty ancestors first. Under an unrotated root at (10,0,0) with
        // scale 2, local position (1,0,0) lands at (12,0,0).
        world_ = parent ? parent->LocalToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::Position() const {
    // A root's world position is its local one, as its matrix would give it, without making it.
    if (!owner_.Parent()) return localPosition_;
    return Vec3(LocalToWorld()[3]);
}

// Multiplies rotations up the chain, parent on the left, rather than reading the matrix, whose
// columns also carry scale.
Quat Transform::Rotation() const {
    Quat q = localRotation_;
    for (const Transform* p = Parent(); p; p = p->Parent()) q = p->localRotation_ * q;
    return q;
}

void Transform::SetPosition(const Vec3& p) {
    const Transform* parent = Parent();
    // Undoes the parent's matrix, which must have an inverse, so no zero scale above this
    // transform.
    SetLocalPosition(parent ? Vec3(parent->WorldToLocal() * Vec4(p, 1.0f)) : p);
}

void Transform::SetRotation(const Quat& q) {
    const Transform* parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const Vec3& p, const Quat& q) {
    SetPosition(p);
    SetRotation(q);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = Parent(); p; p = p->Parent()) s *= p->localScale_;
    return s;
}

void Transform::SetForward(const Vec3& direction) {
    if (glm::length(direction) < 1e-6f) return;
    LookAt(Position() + direction);
}

// A w of 1 lets the translation in; the 0 in TransformVector keeps it out.
Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(LocalToWorld() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(WorldToLocal() * Vec4(p, 1.0f)); }
Vec3 Transform::TransformVector(const Vec3& v) const { return Vec3(LocalToWorld() * Vec4(v, 0.0f)); }

void Transform::Translate(const Vec3& delta, Space space) {
    // Self turns the delta but does not scale it, so its length stays in world units.
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space space) {
    const Quat r = EulerToQuat(eulerDegrees);
    if (space == Space::Self) {
        // On the right, r turns about the object's own axes; on the left, as below, about the
        // world's.
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    if (glm::length(axis) < 1e-6f) return;
    const Quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    SetPosition(point + r * (Position() - point));
    SetRotation(r * Rotation());
}

void Transform::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - Position();
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    Vec3 up = worldUp;
    // An up within about 0.8 degrees of the view line would leave a cross product too close to
    // zero to normalize. Looking straight down, dir is (0,-1,0) and kForward steps in.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = std::abs(dir.y) > 0.9f ? kForward : kUp;
    // Columns right, up, forward of a frame whose +Z looks at the target.
    const Vec3 right = glm::normalize(glm::cross(up, dir));
    const Vec3 realUp = glm::cross(dir, right);
    SetRotation(glm::quat_cast(glm::mat3(right, realUp, dir)));
}

int Transform::SiblingIndex() const {
    SceneObject& self = owner_;
    auto& list = self.OwnerList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == &self) return static_cast<int>(i);
    }
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = owner_.OwnerList();
    const int from = SiblingIndex();
    // Also keeps the clamp valid: an empty list would give it an upper bound of -1.
    if (from < 0) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == from) return;
    ++HierarchyVersion();
    // Ownership is taken out first, or the erase would destroy the object. The index counts after
    // removal: moving A from 0 to 2 in A,B,C,D gives B,C,A,D.
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(owner_.OwnerList().size()) - 1); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

}  // namespace engine
