/*
 * Sets up a scene and makes root objects, which the scene owns through roots_.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneHost.h"

namespace engine {

Scene::Scene(std::string sceneName, std::string path, int buildIndex) : path_(std::move(path)), buildIndex_(buildIndex) {
    name = std::move(sceneName);
}

Scene::~Scene() = default;

SceneObject* Scene::CreateObject(std::string objectName) {
    auto owned = std::make_unique<SceneObject>(std::move(objectName));
    SceneObject* obj = owned.get();
    obj->scene_ = this;
    roots_.push_back(std::move(owned));
    // Set directly, since a new object has no components or children to notify. During a build it
    // stays false, so RunActivationHooks later finds a change to pass on.
    if (!hidden_ && !SceneHost::Current().Building()) obj->activeInHierarchy_ = true;
    return obj;
}

}  // namespace engine
