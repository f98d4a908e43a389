#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Relay.h"
#include "engine/scene/Scene.h"

namespace engine {

using Json = nlohmann::json;

enum class LoadMode { Single, Additive };

// An asynchronous scene load. Progress rises to 0.9 while the scene is read, and waits there
// until allowSceneActivation; then the scene is built and isDone turns true.
class SceneLoad {
public:
    int buildIndex = -1;
    std::string path;
    LoadMode mode = LoadMode::Single;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Scene* scene = nullptr;
    // Raised once the scene is active.
    Relay<> completed;

private:
    friend class SceneManager;
    int stage_ = 0;
    // The scene file, read at the first stage and kept by the content.
    const Json* document_ = nullptr;
};

// The loaded scenes, the build list (scene files by index) and scene loading.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetBuildList(std::vector<std::string> paths) { buildList_ = std::move(paths); }
    const std::vector<std::string>& BuildList() const { return buildList_; }

    // Loads a scene now (or, when called during a frame, at the end of that frame). Single mode
    // first destroys every object not kept across scenes.
    void LoadScene(int buildIndex, LoadMode mode = LoadMode::Single);
    void LoadScene(const std::string& path, LoadMode mode = LoadMode::Single);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    // An empty scene, made active when there is none.
    Scene* CreateScene(const std::string& name);
    void UnloadScene(Scene* scene);
    void MoveToPersistent(SceneObject* root);

    Scene* ActiveScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    Scene* Persistent() { return persistent_.get(); }
    Scene* Hidden() { return hidden_.get(); }
    // The loaded scenes in load order, without the persistent and hidden ones.
    const std::vector<std::unique_ptr<Scene>>& Loaded() const { return scenes_; }
    // Every scene objects live in: the loaded ones, then the persistent one.
    std::vector<Scene*> AllScenes() const;

    // Advances asynchronous loads and runs deferred ones; once per frame.
    void Update();
    // Destroys every scene and object (the runtime's shutdown).
    void Clear();

    Relay<Scene*> sceneLoaded;
    Relay<Scene*> sceneUnloaded;

private:
    static void DestroyRoots(Scene& scene);
    Scene* BuildNow(const std::string& path, int buildIndex, LoadMode mode, const Json* document);
    void UnloadAllButPersistent();

    std::vector<std::string> buildList_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> hidden_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    struct Deferred {
        std::string path;
        int buildIndex;
        LoadMode mode;
    };
    std::vector<Deferred> deferred_;
};

}  // namespace engine
