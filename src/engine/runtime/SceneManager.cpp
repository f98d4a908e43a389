/*
 * Builds, tracks and tears down scenes, and keeps two built-in ones outside the normal list: one
 * for objects that outlive scene changes and one for templates. A load asked for inside a frame
 * waits in deferred_ until Update, which Runtime::Step calls once the frame's work is over;
 * outside a frame it builds at once. Asynchronous loads pass through Update twice, first to read
 * the document and then to build. Both kinds end in BuildNow, and teardown goes through
 * DestroyRoots, which needs a current Runtime.
 */
#include "engine/runtime/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/content/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/runtime/Runtime.h"

namespace engine {

SceneManager::SceneManager() {
    persistent_ = std::make_unique<Scene>("KeptAcrossScenes", "", -1);
    persistent_->persistent_ = true;
    hidden_ = std::make_unique<Scene>("Templates", "", -1);
    hidden_->hidden_ = true;
}

// The Runtime destructor has already called Clear by the time it releases the manager, so this
// second pass normally finds nothing left.
SceneManager::~SceneManager() { Clear(); }

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_) out.push_back(s.get());
    if (persistent_) out.push_back(persistent_.get());
    return out;
}

Scene* SceneManager::CreateScene(const std::string& sceneName) {
    scenes_.push_back(std::make_unique<Scene>(sceneName, "", -1));
    Scene* s = scenes_.back().get();
    if (!active_) active_ = s;
    return s;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && !scene->IsHidden()) active_ = scene;
}

namespace {

// An unload walks thousands of objects made long ago, whose memory has left the caches: the
// roots a few places ahead are asked for in stages (the object, its list of components, the
// components and its life record, theirs), each stage reading only what the one before brought in.
// Only hints: nothing is read that is not alive.
constexpr size_t kRootAheadObject = 16;
// The distances shrink so that one root meets the stages in turn. With 20 roots left, index 3 is
// 16 from the back and gets the first stage; it gets the others when 15, 11 and 7 are left, and is
// destroyed at 4.
constexpr size_t kRootAheadList = 11;
constexpr size_t kRootAheadParts = 7;
constexpr size_t kRootAheadLives = 3;

void PrefetchStage(const SceneObject& obj, size_t ahead) {
    const auto& comps = obj.Components();
    switch (ahead) {
        case kRootAheadObject:
            PrefetchForWrite(&obj, 128);
            PrefetchForWrite(&obj.GetTransform());
            PrefetchForWrite(&comps);
            break;
        case kRootAheadList:
            if (!comps.empty()) PrefetchForWrite(comps.data());
            break;
        case kRootAheadParts:
            PrefetchForWrite(obj.Life().get());
            for (const auto& c : comps) PrefetchForWrite(c.get(), 128);
            break;
        case kRootAheadLives:
            for (const auto& c : comps) PrefetchForWrite(c->Life().get());
            break;
        default:
            break;
    }
}

}  // namespace

void SceneManager::DestroyRoots(Scene& scene) {
    // First to last, each taken from the back of the list, so a big scene empties in linear time.
    Runtime& rt = Runtime::Current();
    auto& roots = scene.roots_;
    std::reverse(roots.begin(), roots.end());
    while (!roots.empty()) {
        const size_t n = roots.size();
        for (const size_t ahead : {kRootAheadObject, kRootAheadList, kRootAheadParts, kRootAheadLives}) {
            // The check keeps the unsigned index from wrapping when fewer roots remain than the
            // distance.
            if (ahead < n) PrefetchStage(*roots[n - 1 - ahead], ahead);
        }
        // Nothing here pops the list: the loop advances because DestroyObjectNow detaches the root
        // from its owner.
        rt.DestroyObjectNow(roots.back().get());
    }
}

void SceneManager::UnloadScene(Scene* scene) {
    if (!scene) return;
    // The built-in scenes are emptied but stay usable, and sceneUnloaded is not raised for them.
    if (scene == persistent_.get() || scene == hidden_.get()) {
        DestroyRoots(*scene);
        return;
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it == scenes_.end()) return;
    DestroyRoots(*scene);
    sceneUnloaded.Invoke(scene);
    // Destroy hooks and sceneUnloaded handlers may have changed scenes_, which would invalidate
    // the earlier iterator, so the scene is looked up again.
    it = std::find_if(scenes_.begin(), scenes_.end(), [scene](const auto& s) { return s.get() == scene; });
    auto owned = std::move(*it);
    scenes_.erase(it);
    // The oldest remaining scene takes over as the active one.
    if (active_ == scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::UnloadAllButPersistent() {
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
}

void SceneManager::MoveToPersistent(SceneObject* root) {
    // Only the root of an ordinary scene can move; children, templates and objects already kept
    // are left where they are.
    if (!root || root->parent_ || root->scene_ == persistent_.get() || !root->scene_ || root->scene_->IsHidden())
        return;
    auto owned = root->DetachFromOwner();
    persistent_->roots_.push_back(std::move(owned));
    root->SetSceneRecursive(persistent_.get());
}

void SceneManager::Clear() {
    // DestroyRoots calls Runtime::Current(), which asserts that a runtime exists.
    if (!Runtime::TryCurrent()) return;
    UnloadAllButPersistent();
    if (persistent_) DestroyRoots(*persistent_);
    if (hidden_) DestroyRoots(*hidden_);
    loads_.clear();
    deferred_.clear();
}

Scene* SceneManager::BuildNow(const std::string& path, int buildIndex, LoadMode mode, const Json* document) {
    Content& content = Runtime::Current().GetContent();
    // Read before anything is unloaded, so a document that fails to read leaves the current scenes
    // standing.
    const Json& doc = document ? *document : content.ReadJson(path);
    if (mode == LoadMode::Single) UnloadAllButPersistent();
    std::string sceneName = doc.is_object() && doc.contains("name") && doc["name"].is_string()
                                ? doc["name"].get<std::string>()
                                : std::filesystem::path(path).stem().string();
    scenes_.push_back(std::make_unique<Scene>(sceneName, path, buildIndex));
    Scene* scene = scenes_.back().get();
    // Set before the build, so code run by it already sees the new scene as active. An additive
    // load changes the active scene only if there was none.
    if (mode == LoadMode::Single || !active_) active_ = scene;
    content.BuildScene(doc, *scene, path);
    // Handlers run before OnStart of the new components, which wait in the runtime's pending list
    // for the next Step.
    sceneLoaded.Invoke(scene);
    return scene;
}

void SceneManager::LoadScene(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    // Building now could destroy the very objects whose hooks are still running.
    if (Runtime::Current().InFrame()) {
        deferred_.push_back({buildList_[buildIndex], buildIndex, mode});
        return;
    }
    BuildNow(buildList_[buildIndex], buildIndex, mode, nullptr);
}

void SceneManager::LoadScene(const std::string& path, LoadMode mode) {
    int index = -1;
    for (size_t i = 0; i < buildList_.size(); ++i) {
        // A path listed twice gets its last index: in a list of a, b, a, loading a gives 2. An
        // unlisted path keeps -1.
        if (buildList_[i] == path) index = static_cast<int>(i);
    }
    if (Runtime::Current().InFrame()) {
        deferred_.push_back({path, index, mode});
        return;
    }
    BuildNow(path, index, mode, nullptr);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadMode mode) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto op = std::make_shared<SceneLoad>();
    op->buildIndex = buildIndex;
    op->path = buildList_[buildIndex];
    op->mode = mode;
    loads_.push_back(op);
    return op;
}

void SceneManager::Update() {
    // Emptied before building, so a build that throws does not leave its request to be tried again
    // next frame.
    auto deferred = std::move(deferred_);
    deferred_.clear();
    for (const auto& d : deferred) BuildNow(d.path, d.buildIndex, d.mode, nullptr);

    if (loads_.empty()) return;
    // Loads run one at a time, in the order asked.
    std::shared_ptr<SceneLoad> op = loads_.front();
    // Reading and building take separate calls: a load asked for in frame 10, with none ahead of
    // it, is read at the end of that frame and built at the end of frame 11 at the earliest.
    if (op->stage_ == 0) {
        try {
            op->document_ = &Runtime::Current().GetContent().ReadJson(op->path);
        } catch (const ContentError&) {
            // Broken like a synchronous load: the error ends the run, it is not only logged.
            loads_.erase(loads_.begin());
            op->isDone = true;
            op->progress = 1;
            throw;
        }
        op->stage_ = 1;
        op->progress = 0.9f;
        return;
    }
    // A load held here also holds back those queued behind it, since only the front one is looked
    // at.
    if (!op->allowSceneActivation) return;
    loads_.erase(loads_.begin());
    op->scene = BuildNow(op->path, op->buildIndex, op->mode, op->document_);
    op->document_ = nullptr;
    op->progress = 1;
    op->isDone = true;
    // Raised last, so handlers find the scene built and isDone set.
    op->completed.Invoke();
}

}  // namespace engine
