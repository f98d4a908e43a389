/*
 * Creates, copies, destroys and finds scene objects by handing the work to the current runtime,
 * its scenes and its content. Creation and copying first settle on a scene through SceneFor, so a
 * parent decides where the new object lives. Destruction is either done at once by the target's
 * kind or queued on the runtime. Searches by name and tag walk the trees of AllScenes, which
 * leaves out the hidden scene, and pass over inactive objects.
 */
#include "engine/runtime/World.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

namespace {
// Where a new object goes: its parent's scene, else the active one (made when there is none).
Scene& SceneFor(Transform* parent) {
    Runtime& rt = Runtime::Current();
    Scene* scene = parent ? parent->Object().GetScene() : rt.Scenes().ActiveScene();
    // With no scene loaded yet, CreateScene also makes the new scene active, so the next
    // parentless object lands in the same one.
    if (!scene) scene = rt.Scenes().CreateScene("Untitled");
    return *scene;
}
}  // namespace

SceneObject* CreateObject(std::string name, Transform* parent) {
    Scene* scene = &SceneFor(parent);
    SceneObject* obj = scene->CreateObject(std::move(name));
    // The object begins as a root of the scene and moves under the parent here. Passing false
    // keeps its local values, so it follows the parent's transform. If the parent is inactive,
    // SetParent also turns the new object inactive.
    if (parent) obj->GetTransform().SetParent(parent, false);
    return obj;
}

void DestroyImmediate(Object* target) {
    if (!target) return;
    Runtime& rt = Runtime::Current();
    if (auto* scene = dynamic_cast<Scene*>(target)) {
        rt.Scenes().UnloadScene(scene);
        return;
    }
    if (auto* obj = dynamic_cast<SceneObject*>(target)) {
        rt.DestroyObjectNow(obj);
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        rt.DestroyComponentNow(c);
        return;
    }
    Log::Warning("Destroy: '" + target->name + "' is content and is not destroyed");
}

void Destroy(Object* target, float delaySeconds) {
    if (!target) return;
    Runtime& rt = Runtime::Current();
    if (delaySeconds > 0) {
        // The life record is captured in place of the raw pointer, because the target may be
        // destroyed before the delay ends. In that case life->object is null and nothing is
        // queued.
        auto life = target->Life();
        Delay(nullptr, delaySeconds, [life] {
            if (life->object) Destroy(life->object);
        });
        return;
    }
    rt.QueueDestroy(target);
}

void KeepAcrossScenes(SceneObject* obj) {
    if (!obj) return;
    // Scenes hold roots, so keeping a child means moving its whole tree, with its siblings and
    // ancestors.
    SceneObject* root = &obj->GetTransform().Root()->Object();
    Runtime::Current().Scenes().MoveToPersistent(root);
}

bool IsKeptAcrossScenes(const SceneObject* obj) { return obj && obj->GetScene() && obj->GetScene()->IsPersistent(); }

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    if (!original) return nullptr;
    return Runtime::Current().GetContent().Clone(*original, SceneFor(parent), parent, nullptr, nullptr);
}

SceneObject* Instantiate(const SceneObject* original, const Vec3& position, const Quat& rotation, Transform* parent) {
    if (!original) return nullptr;
    return Runtime::Current().GetContent().Clone(*original, SceneFor(parent), parent, &position, &rotation);
}

namespace detail {
bool Findable(const Component* c, bool includeInactive) {
    const SceneObject& o = c->Object();
    // Template prototypes live in the hidden scene and must not turn up in searches, even when
    // inactive objects are asked for.
    if (o.GetScene() == nullptr || o.GetScene()->IsHidden()) return false;
    return includeInactive || o.ActiveInHierarchy();
}
}  // namespace detail

namespace {
SceneObject* FindIn(SceneObject* obj, std::string_view name) {
    // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
    // skipped. Otherwise the search goes depth first, a parent before its children.
    if (!obj->ActiveInHierarchy()) return nullptr;
    if (obj->name == name) return obj;
    for (const auto& child : obj->Children()) {
        if (SceneObject* hit = FindIn(child.get(), name)) return hit;
    }
    return nullptr;
}

template <class Fn>
void ForEachActiveObject(SceneObject* obj, Fn& fn) {
    if (!obj->ActiveInHierarchy()) return;
    fn(obj);
    for (const auto& child : obj->Children()) ForEachActiveObject(child.get(), fn);
}
}  // namespace

SceneObject* FindObject(std::string_view nameOrPath) {
    const size_t slash = nameOrPath.find('/');
    for (Scene* scene : Runtime::Current().Scenes().AllScenes()) {
        for (const auto& root : scene->Roots()) {
            if (slash != std::string_view::npos) {
                // For "a/b/c" the root must be named "a", and "b/c" is looked up from its
                // transform. A root that matches without leading to an active object does not end
                // the search, as another root may share its name. A name without a slash can match
                // at any depth.
                if (root->name == nameOrPath.substr(0, slash) && root->ActiveInHierarchy()) {
                    if (Transform* t = root->GetTransform().Find(nameOrPath.substr(slash + 1))) {
                        if (t->Object().ActiveInHierarchy()) return &t->Object();
                    }
                }
            } else if (SceneObject* hit = FindIn(root.get(), nameOrPath)) {
                return hit;
            }
        }
    }
    return nullptr;
}

std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    auto collect = [&](SceneObject* o) {
        if (o->tag == tag) out.push_back(o);
    };
    for (Scene* scene : Runtime::Current().Scenes().AllScenes()) {
        for (const auto& root : scene->Roots()) ForEachActiveObject(root.get(), collect);
    }
    return out;
}

SceneObject* FindWithTag(std::string_view tag) {
    // The result is the first match in scene order, then depth first within each root; the
    // persistent scene comes last.
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
