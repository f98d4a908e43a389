#pragma once
#include <functional>
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Gameplay/Controllers/Cutscene.h"
#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"
#include "engine/anim/AnimationClip.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class Player;

// A prank spot in the neighbours' yard. Using it runs the spot's own short first-person action
// (most spots: a prop in the right hand and a clip), then a fade and the spot's cut-scene, which
// pays 3 stars and 5 prank points. The player's first prank is free; after it, every use asks the
// content for a rewarded ad (`onForceUnlock` with the placement) and the content starts the
// prank with StartInteract once the ad pays out.
class BaseNeighborPrankInteractable : public QLMonoBehaviour, public IInteractable {
public:
    static constexpr int kStarReward = 3;
    static constexpr int kPrankPointReward = 5;
    static constexpr float kCamMoveTime = 0.35f;
    static constexpr float kSetUpWait = 0.5f;
    static constexpr float kFadeInTime = 0.3f;
    static constexpr float kFadeHoldTime = 0.5f;
    static constexpr float kFadeOutTime = 0.3f;

    engine::Ref<engine::Outline> highlight;
    // Shown exactly while the spot can be used.
    engine::Ref<engine::SceneObject> interactBubble;
    // Shown while the spot is focused and needs an ad.
    engine::Ref<engine::SceneObject> adsIcon;
    // Raised with the ad placement when the spot is focused and needs an ad.
    engine::SceneEvent<std::string> onStartUnlock;
    // Raised when the focus ends, or on a focus that needs no ad.
    engine::SceneEvent<> onEndUnlock;
    // Raised with the ad placement when the spot is used and needs an ad.
    engine::SceneEvent<std::string> onForceUnlock;
    bool canInteract = true;
    // The interaction state of the last focus test.
    InteractData* interactData = nullptr;

    // The cut-scene the spot plays.
    virtual Cutscene GetCutscene() const = 0;
    // "PrankNeighbor_" and the cut-scene's name.
    std::string RewardAdPlacement() const;

    engine::SceneObject* Context() override { return &Object(); }
    // Usable while `canInteract`, with empty hands or with an item that can be thrown.
    bool CanInteract(InteractData* interactData) override;
    void Highlight(bool highlighted, engine::Outline*& highlightEffect) override;
    // Starts the prank, or only asks for the ad when one is needed.
    void Interact(InteractData* interactData) override;

    // Starts the prank without the ad test (the rewarded-ad flow after the reward).
    void StartInteract();
    void SetAdsRequired(bool isAdsRequired) { _isAdsRequired = isAdsRequired; }
    // Whether the next use needs a rewarded ad.
    virtual bool IsAdsRequired() const { return _isAdsRequired; }
    // Sets `canInteract` and shows or hides the bubble with it.
    virtual void SetCanInteract(bool canInteract);
    // The player's first prank has ended: from now on an ad unlocks each use.
    virtual void OnDoneFirstInteract();
    // At the end of the fade-in: the player in front of the neighbours' door, HUD, indicators and
    // break ads away.
    virtual void OnStartCutScene();
    // Gives everything back and pays the prank.
    virtual void OnEndCutScene();
    // The fade and the cut-scene; the end step runs also when the cut-scene cannot play.
    void ShowCutScene();
    // Between the start of the action and the end of the cut-scene.
    bool IsPranking() const { return _isPranking; }

    void OnStart() override;
    void OnEnable() override;
    static void Describe(engine::Fields<BaseNeighborPrankInteractable>& f);

protected:
    // The spot's own action; it ends with ShowCutScene.
    virtual void Interact() = 0;
    // The start-up step, when the scene starts.
    virtual void StartUp();

    // What the common action needs from a spot: the prop (null for none) put in the right hand, the
    // clip played while it is held, and the spot's middle step at a fraction of the clip's length.
    struct PropAction {
        engine::SceneObject* propTemplate = nullptr;
        const engine::ClipTransition* clip = nullptr;
        engine::SceneObject* playerAnimTrans = nullptr;
        float middleAt = -1;  // a fraction of the clip's length; negative for none
        std::function<void(engine::SceneObject* prop)> middle;
        // A placed prop stays where the middle step put it.
        bool keepProp = false;
    };
    // Set-up, put-down gesture, prop and clip, middle step, put-down gesture, prop away, cut-scene.
    void RunPropAction(PropAction action);
    // The set-up alone: hands emptied, movement off, the camera to the spot's anchor; then the wait.
    engine::Routine SetUp(engine::SceneObject* playerAnimTrans);
    // Plays the put-down gesture and waits its length.
    engine::Routine PutDownGesture();
    void StartAction(engine::Routine routine);

    bool _isAdsRequired = false;

private:
    engine::Routine PropActionRoutine(PropAction action);
    void PlayCutScene();

    bool _isPranking = false;
    bool _inCutscene = false;
    engine::RoutineHandle _actionCrt;
};
