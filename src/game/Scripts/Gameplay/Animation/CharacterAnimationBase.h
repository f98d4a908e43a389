#pragma once
#include <functional>
#include <memory>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Relay.h"

// The animation base every character shares (the player, the family, the neighbours, the pets):
// one-shot gestures on the action layer (layer 1) of the clip player over the animator, ended by
// the clip's own end, by the caller, or by a custom end.
class CharacterAnimationBase : public QLMonoBehaviour {
public:
    // Seconds the action layer takes to fade out when an action ends.
    static constexpr float FadeDuration = 0.2f;
    // The action layer's index on the clip player, for most characters.
    static constexpr int ActionLayerIndex = 1;

    // The clip player over the animator; taken from this object when the content leaves it empty.
    engine::Ref<engine::ClipPlayer> clipPlayer;
    // Raised by every EndAction and EndActionInstant.
    engine::Relay<> onEndAction;

    // The action layer, or null without a clip player.
    engine::ClipLayer* ActionLayer() const;

    // Plays `clip` on the action layer, fading in over `fadeDuration` (as a whole 0-to-1 fade).
    // With `autoEnd` its end runs `customEndAction`, or EndAction when none is given; without
    // `autoEnd` the play has no end event and a custom end is ignored. Null without a layer or clip.
    std::shared_ptr<engine::ClipState> Action(const engine::AnimationClip* clip, bool autoEnd, float fadeDuration,
                                              std::function<void()> customEndAction = {});
    // The same with the transition's own fade and speed.
    std::shared_ptr<engine::ClipState> Action(const engine::ClipTransition& clipTransition, bool autoEnd,
                                              std::function<void()> customEndAction = {});
    // Fades the action layer out over FadeDuration and raises onEndAction.
    void EndAction();
    // Drops the action layer at once and raises onEndAction.
    void EndActionInstant();

    // Takes the clip player and its action layer; subclasses extend it.
    void OnCreate() override;

    static void Describe(engine::Fields<CharacterAnimationBase>& f);

protected:
    CharacterAnimationBase() = default;
    // A character whose whole body is its action (the baby) plays on layer 0.
    explicit CharacterAnimationBase(int actionLayerIndex) : _actionLayerIndex(actionLayerIndex) {}

private:
    int _actionLayerIndex = ActionLayerIndex;
    void SetEnd(engine::ClipState& state, bool autoEnd, std::function<void()> customEndAction);
};
