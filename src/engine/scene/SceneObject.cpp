/*
 * Keeps ownership, scene membership and activity consistent across the object tree. An object is
 * owned by its parent's children_ or, without a parent, by its scene's roots_, and SetParent moves
 * it between such lists. SetActive, RunActivationHooks and SetParent work out whether the object
 * should be active and leave the change to PropagateActive, which handles its components first and
 * then its children. While the host is building, activation and hooks wait for RunActivationHooks,
 * though components are indexed at once.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/HierarchyVersion.h"
#include "engine/scene/ObjectIndex.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneHost.h"

namespace engine {

SceneObject::SceneObject(std::string objectName) : transform_(*this) { name = std::move(objectName); }

SceneObject::~SceneObject() {
    // Children first, then this object's components leave the runtime's lists.
    children_.clear();
    if (SceneHost* rt = SceneHost::TryCurrent()) {
        for (auto& c : components_) {
            if (c->registered_) {
                // The flag is cleared by hand instead of calling Disable, so no OnDisable runs
                // from the destructor.
                c->registered_ = false;
                rt->UnregisterEnabled(c.get());
            }
            rt->StopRoutinesOf(c.get());
            rt->Index().Remove(c.get());
        }
    }
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneHost& rt = SceneHost::Current();
    // During a build only the wish is kept; RunActivationHooks reads it afterwards.
    if (rt.Building()) return;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && !scene_->IsHidden());
    // Under an inactive parent nothing changes yet. The parent's own PropagateActive looks at
    // activeSelf_ when it reaches this child.
    if (!parentActive) return;
    PropagateActive(active);
}

void SceneObject::PropagateActive(bool active) {
    if (activeInHierarchy_ == active) return;
    activeInHierarchy_ = active;
    SceneHost& rt = SceneHost::Current();

    // Hooks may add or destroy components, so the walk uses a copy made of Refs, and a destroyed
    // component reads null. One added by a hook is not in the copy; Attach runs its hooks, as
    // activeInHierarchy_ is already set.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        if (activeInHierarchy_ != active) return;  // a hook turned the object back
        Component* c = ref.Get();
        if (!c) continue;
        if (active) {
            if (!c->created_) {
                c->created_ = true;
                c->OnCreate();
            }
            // Tested after OnCreate, which may have disabled the component, deactivated the object
            // or marked it for destruction.
            if (c->enabled_ && activeInHierarchy_ && !destroying_) c->Enable();
        } else {
            c->Disable();
            // Needed for disabled components too: Disable returns early for them, but their
            // routines still have to stop.
            rt.StopRoutinesOf(c);
        }
    }

    std::vector<Ref<SceneObject>> kids;
    kids.reserve(children_.size());
    for (auto& child : children_) kids.emplace_back(child.get());
    for (auto& ref : kids) {
        if (activeInHierarchy_ != active) return;
        SceneObject* child = ref.Get();
        // A hook may have moved the child elsewhere, so its parent is checked again. A child
        // switched off itself stays inactive whatever its parent does.
        if (child && child->parent_ == this && child->activeSelf_) child->PropagateActive(active);
    }
}

void SceneObject::RunActivationHooks() {
    const bool should = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : (scene_ && !scene_->IsHidden()));
    if (should) PropagateActive(true);
}

void SceneObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->object_ = this;
    if (type) raw->type_ = type;
    if (raw->name.empty()) raw->name = name;
    components_.push_back(std::move(c));
    SceneHost& rt = SceneHost::Current();
    rt.Index().Add(raw);
    // When the object is inactive or being built, OnCreate waits until PropagateActive first
    // activates it.
    if (rt.Building() || !activeInHierarchy_) return;
    raw->created_ = true;
    raw->OnCreate();
    if (raw->enabled_ && activeInHierarchy_ && !destroying_) raw->Enable();
}

Component* SceneObject::AddComponent(const TypeInfo& type) {
    std::unique_ptr<Object> made = type.create();
    auto* c = static_cast<Component*>(type.fromObject(made.get()) ? made.release() : nullptr);
    // Set before Attach, which may register the component with the host straight away.
    c->hooks_ = type.hooks;
    Attach(std::unique_ptr<Component>(c), &type);
    return c;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::OwnerList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    // From the back: unloading takes the last object first, so a scene empties in linear time.
    auto& list = OwnerList();
    auto it = std::find_if(list.rbegin(), list.rend(), [this](const auto& p) { return p.get() == this; });
    if (it == list.rend()) return nullptr;
    auto owned = std::move(*it);
    // A reverse iterator's base is one place further on, hence the step. For the last of three
    // objects, it.base() is position 3 and std::next(it).base() is position 2, the emptied slot to
    // erase.
    list.erase(std::next(it).base());
    return owned;
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject& self = owner_;
    SceneObject* np = newParent ? &newParent->Object() : nullptr;
    if (np == self.parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Transform.SetParent: '" + self.name + "' cannot become a child of its own descendant");
        return;
    }
    if (np == nullptr && self.scene_ == nullptr) return;

    // The world values are read before the move, because they depend on the old parent.
    const Vec3 wp = Position();
    const Quat wr = Rotation();
    const Vec3 ws = LossyScale();
    const bool wasActive = self.activeInHierarchy_;

    ++HierarchyVersion();
    // Must come before parent_ changes, since OwnerList uses parent_ to find the list that holds
    // the object.
    auto owned = self.DetachFromOwner();
    self.parent_ = np;
    if (np) {
        np->children_.push_back(std::move(owned));
        self.SetSceneRecursive(np->scene_);
    } else {
        self.scene_->roots_.push_back(std::move(owned));
    }
    MarkDirty();
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        const Vec3 ps = np ? np->GetTransform().LossyScale() : Vec3(1.0f);
        // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes a local
        // 3. An axis where the parent's scale is 0 takes the world value undivided.
        SetLocalScale(
            Vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z));
    }

    SceneHost& rt = SceneHost::Current();
    if (rt.Building()) return;
    const bool nowActive =
        self.activeSelf_ && (np ? np->activeInHierarchy_ : (self.scene_ && !self.scene_->IsHidden()));
    // Hooks come last, so they see the new parent, scene and transform. Moving an active object
    // under an inactive parent disables its components here; a move that leaves its activity
    // unchanged runs no hooks.
    if (nowActive != wasActive) self.PropagateActive(nowActive);
}

}  // namespace engine
