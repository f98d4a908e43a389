/*
 * Runs a selfie session from the room check to the return to play. StartSelfie swaps the view to
 * the selfie camera and hides the HUD, indicators and first-person hand; ChangePose then sets the
 * pose that Capture scores, and EndSelfie puts the view and the screen back. Capture may run
 * several times in a session, and each picture replaces the one before. StartSelfie does not call
 * CanTakeSelfie, so the room check is up to the caller.
 */
#include "Scripts/Gameplay/Player/PlayerSelfieController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/Config/SelfiePoseConfig.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/BasicCharacterAnimation.h"
#include "Scripts/Gameplay/Controllers/CamController.h"
#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerModelController.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Panels/PlayScreen.h"
#include "Scripts/UI/Panels/PopupSelfie.h"
#include "Scripts/UI/Panels/PopupSelfieUpload.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualCamera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiCanvas.h"

namespace {
// Each of the three is looked up and tested separately, so a missing one does not keep the others
// from switching.
void SetHudAndIndicators(bool on) {
    if (PlayScreen* hud = PlayScreen::Instance()) hud->SetActiveAlpha(on);
    if (GUIManager* gui = GUIManager::TryInstance()) gui->ToggleTargetIndicatorCanvas(on);
    // The world indicators of the gameplay scene draw on a canvas of their own.
    if (TargetIndicatorManager* targets = TargetIndicatorManager::TryInstance()) {
        if (auto* canvas = targets->Object().GetComponent<engine::UiCanvas>()) canvas->SetEnabled(on);
    }
}

PlayerModelController* Hand() {
    Player* player = Player::TryInstance();
    return player ? player->ModelController.Get() : nullptr;
}

// Whether the collider belongs to the object or one of its children.
bool IsOwn(const engine::Collider& collider, const engine::SceneObject& owner) {
    // Climbs from the collider to the root, so a collider at any depth below the owner counts, as
    // does one on the owner itself.
    for (const engine::SceneObject* obj = &collider.Object(); obj; obj = obj->Parent()) {
        if (obj == &owner) return true;
    }
    return false;
}
}  // namespace

void PlayerSelfieController::OnStart() {
    _mainCamera = engine::Camera::Main();
    if (skinController) skinController->Init();
}

bool PlayerSelfieController::CanTakeSelfie() const {
    const engine::Vec3 center = GetTransform().Position() + checkCenterOffset;
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(center, checkRadius, checkMask, engine::QueryTriggers::Collide)) {
        // The query collects triggers too; they are dropped here so that interaction zones do not
        // count as walls.
        if (!collider || collider->isTrigger) continue;
        // Her own capsule stands in the middle of the sphere.
        if (IsOwn(*collider, Object())) continue;
        return false;
    }
    return true;
}

void PlayerSelfieController::StartSelfie() {
    _inSelfie = true;
    if (body) body->SetActive(true);
    if (skinController) skinController->Init();
    if (CamController* cams = CamController::TryInstance()) {
        cams->SetVCamActive(vCam.Get(), kBlendTime);
        // Our rendering camera is the first-person one too: it follows the selfie camera and
        // stays on, and the first-person hand goes away instead.
        if (cams->fpvCam.Get() != _mainCamera.Get()) cams->SetFPVCamActive(false);
    }
    if (PlayerModelController* hand = Hand()) {
        // Must be read before HideHandModel, since EndSelfie brings the hand back only if it was
        // showing at this point.
        _handWasShown = hand->handModel && hand->handModel->ActiveSelf();
        hand->HideHandModel();
    }
    SetHudAndIndicators(false);
    PopupSelfie::Show(this);
    AnalyticManager::TrackObjectInteract(std::string("selfie_start"));
}

void PlayerSelfieController::ChangePose(SelfiePoseConfig* config) {
    _currentPose = config;
    // A null config leaves the animation as it is but still turns the heart off below.
    if (characterAnimation && config) characterAnimation->Action(config->anim, false);
    if (heart) heart->SetActive(config && config->isSpecial);
}

int PlayerSelfieController::CalculateLikes(int randomLikes, int selfieCountBefore, const SelfiePoseConfig* pose) {
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // Summed in 64 bits because 500 per selfie would overflow an int above 4,294,967 selfies;
    // negative inputs count as zero. With 120 random likes and 2 earlier selfies the base is 120 +
    // 1000 = 1120, and a special pose with a multiplier of 1.5 makes it 1680.
    const int64_t base = std::clamp<int64_t>(
        int64_t{std::max(randomLikes, 0)} + int64_t{kLikesPerSelfie} * std::max(selfieCountBefore, 0), 0, kMax);
    if (!pose || !pose->isSpecial) return static_cast<int>(base);
    // Single precision as the bonus is authored; rint rounds halves to the even neighbour.
    const float bonus = static_cast<float>(base) * pose->bonusLikeMultiplier;
    // Written as a negation so that a NaN product gives 0 as well as a zero or negative one.
    if (!(bonus > 0)) return 0;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    const float rounded = std::rint(bonus);
    // As a float kMax rounds up to 2147483648, so this catches every value an int cannot hold;
    // casting such a value would be undefined.
    if (rounded >= static_cast<float>(kMax)) return static_cast<int>(kMax);
    return static_cast<int>(rounded);
}

void PlayerSelfieController::Capture() {
    // A screen that reports a size of zero still gets a one-pixel picture.
    const int width = std::max(1, engine::Screen::Width()), height = std::max(1, engine::Screen::Height());
    engine::Image pixels(width, height);
    if (engine::Camera* cam = _mainCamera.Get()) {
        std::unique_ptr<engine::RenderTarget> target = engine::RenderTarget::Create(width, height, 24);
        // The camera's own target is put back right after the render. The temporary one is freed
        // at the end of this block, and the camera must not go on pointing at it.
        engine::RenderTarget* before = cam->targetTexture;
        cam->targetTexture = target.get();
        cam->Render();
        cam->targetTexture = before;
        pixels = target->ReadPixels();
    }
    // Assigning frees the previous picture, so a pointer taken from LastCapture earlier is no
    // longer valid after this.
    _lastCapture = engine::Texture::FromImage("selfie", std::move(pixels));
    _lastCapture->mipmaps = false;

    GameManager* gm = Gm();
    // The count is read and not raised here, so the likes rest on the selfies recorded before this
    // one; without a game manager it is 0.
    const int count = gm ? gm->data.selfieData.selfieCount : 0;
    const int likes =
        CalculateLikes(engine::Random::Global().Range(0, kMaxRandomLikes + 1), count, _currentPose);
    // The popup gets a plain pointer; the texture stays owned by this controller.
    PopupSelfieUpload::Show(_lastCapture.get(), likes);
    AudioAssistant::Shot(TypeSound::CameraShot);
}

void PlayerSelfieController::EndSelfie() {
    // Ending twice, or without a start, must not touch the cameras, the hand or the HUD.
    if (!_inSelfie) return;
    _inSelfie = false;
    if (body) body->SetActive(false);
    if (heart) heart->SetActive(false);
    if (CamController* cams = CamController::TryInstance()) {
        cams->SetActivePlayerVCam();
        // Switched on whether or not StartSelfie had to switch it off.
        cams->SetFPVCamActive(true);
    }
    if (PlayerModelController* hand = Hand(); hand && _handWasShown) hand->ShowHandModel();
    SetHudAndIndicators(true);
}

void PlayerSelfieController::Describe(engine::Fields<PlayerSelfieController>& f) {
    using C = PlayerSelfieController;
    f("body", &C::body)("heart", &C::heart)("vCam", &C::vCam)("characterAnimation", &C::characterAnimation);
    f("skinController", &C::skinController)("checkCenterOffset", &C::checkCenterOffset);
    f("checkRadius", &C::checkRadius)("checkMask", &C::checkMask);
    f.Method("StartSelfie", &C::StartSelfie);
    f.Method("Capture", &C::Capture);
    f.Method("EndSelfie", &C::EndSelfie);
}

ENGINE_REGISTER(PlayerSelfieController);
