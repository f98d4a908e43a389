#pragma once
#include <nlohmann/json.hpp>

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Content.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/World.h"

// The whole house as the game places it in `scene`: every wall, floor and furniture collider, the
// toys on their bodies, the registry with its points and the neighbours' yard trigger, the sun of
// the gameplay scene and the main camera at the eye of the first spawn point, looking from the
// living room into the kitchen; the nav mesh built.
inline void PlaceHouse(engine::Runtime& rt, engine::Scene& scene) {
    using namespace engine;
    rt.GetContent().BuildObject(nlohmann::json{{"template", "house/House.json"}, {"id", "house"}}, scene, nullptr,
                                "bench");
    CreateObject("Sun")->AddComponent<Light>()->GetTransform().SetEulerAngles({50, -30, 0});
    SceneObject* eye = CreateObject("Main Camera");
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>();
    const Transform& spawn = FindFirst<HouseManager>()->playerSpawnPoints[0]->GetTransform();
    eye->GetTransform().SetPositionAndRotation(spawn.Position() + Vec3{0, 1.55f, 0}, spawn.Rotation());
    NavMesh::Build();
}
