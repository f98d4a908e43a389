#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

// A loaded scene: its root objects, in order. Scenes own their roots. Loading them is the
// runtime's (SceneManager).
class Scene : public Object {
public:
    Scene(std::string sceneName, std::string path, int buildIndex);
    ~Scene() override;

    const std::string& Path() const { return path_; }
    int BuildIndex() const { return buildIndex_; }
    // The scene that holds objects kept across loads.
    bool IsPersistent() const { return persistent_; }
    // The scene that holds template prototypes; never active and never searched.
    bool IsHidden() const { return hidden_; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
    // A new root object, active, with no components.
    SceneObject* CreateObject(std::string objectName);

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;
    friend class SceneBuilder;
    std::string path_;
    int buildIndex_;
    bool persistent_ = false;
    bool hidden_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
