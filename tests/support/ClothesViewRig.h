/*
 * Adds cameras, a hand model and the game's panels to a house and a player that the caller has
 * already built. The constructor links them to the existing camera and player, then loads the
 * panels. The caller keeps both objects and must keep them alive as long as the rig.
 */
#pragma once
#include <string>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/UI/GUIManager.h"
#include "engine/content/Content.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/World.h"
#include "support/NpcWorld.h"
#include "support/PlayerHands.h"
#include "support/UiHarness.h"

namespace test {

// What a clothes change through the popup needs around the player: her camera and a room's
// camera (switched off) under the camera controller, her hand model, and the game's panels.
class ClothesViewRig {
public:
    ClothesViewRig(NpcWorld& house, PlayerHands& hands, const engine::Vec3& roomCamAt) : ui(house.world) {
        engine::SceneObject* view = &house.camera->Object();
        auto* brain = view->AddComponent<engine::CameraBrain>();
        playerCam = VCam("Player cam", {0, 1.6f, -9});
        roomCam = VCam("Room cam", roomCamAt);
        // With the room camera off, the player's is the only one of the two enabled at the start.
        roomCam->SetEnabled(false);
        cams = engine::CreateObject("Cameras")->AddComponent<CamController>();
        cams->brain = brain;
        cams->playerCam = playerCam;
        cams->fpvCam = house.camera;

        handModel = engine::CreateObject("Hand", &hands.playerObject->GetTransform());
        auto* model = hands.playerObject->AddComponent<PlayerModelController>();
        model->handModel = handModel;
        // The player reaches her model and hands through these fields, so they are set before the
        // panels are loaded.
        hands.player->ModelController = model;
        hands.player->Interact = hands.hands;

        ConfigManager::Instance();  // the UI config with the panels' templates
        engine::Content& content = house.world.Runtime().GetContent();
        // Uses the game's own panel layout, so a test clicks through the real popup. Init is
        // called by hand, after the config above is loaded.
        gui = engine::Instantiate(content.LoadTemplate("ui/GUI.json"))->GetComponent<GUIManager>();
        gui->Init();
    }

    // Static and public, so a test can add further cameras; each starts enabled.
    static engine::VirtualCamera* VCam(const std::string& name, const engine::Vec3& at) {
        engine::SceneObject* o = engine::CreateObject(name);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<engine::VirtualCamera>();
    }

    UiHarness ui;
    GUIManager* gui = nullptr;
    CamController* cams = nullptr;
    engine::VirtualCamera* playerCam = nullptr;
    engine::VirtualCamera* roomCam = nullptr;
    engine::SceneObject* handModel = nullptr;
};

}  // namespace test
