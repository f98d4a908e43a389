/*
 * Plays one-shot gestures on one layer of the clip player and takes that layer down again. Both
 * Action overloads start a clip and hand its state to SetEnd, which decides what the clip's end
 * does. By default that is EndAction, which fades the layer to 0 and raises onEndAction; callers
 * can also end the action themselves.
 */
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"

#include "engine/content/Fields.h"

engine::ClipLayer* CharacterAnimationBase::ActionLayer() const {
    engine::ClipPlayer* player = clipPlayer.Get();
    return player ? &player->Layer(_actionLayerIndex) : nullptr;
}

void CharacterAnimationBase::OnCreate() {
    if (!clipPlayer) clipPlayer = GetComponent<engine::ClipPlayer>();
    ActionLayer();
}

std::shared_ptr<engine::ClipState> CharacterAnimationBase::Action(const engine::AnimationClip* clip, bool autoEnd,
                                                                  float fadeDuration,
                                                                  std::function<void()> customEndAction) {
    engine::ClipLayer* layer = ActionLayer();
    if (!layer || !clip) return nullptr;
    // With fixed speed, fadeDuration is the time of a full 0-to-1 fade: at 0.2 s, a layer already
    // at weight 0.5 arrives in 0.1 s.
    auto state = layer->Play(clip, fadeDuration, engine::FadeMode::FixedSpeed);
    SetEnd(*state, autoEnd, std::move(customEndAction));
    return state;
}

std::shared_ptr<engine::ClipState> CharacterAnimationBase::Action(const engine::ClipTransition& clipTransition,
                                                                  bool autoEnd, std::function<void()> customEndAction) {
    engine::ClipLayer* layer = ActionLayer();
    if (!layer || !clipTransition.IsValid()) return nullptr;
    auto state = layer->Play(clipTransition, engine::FadeMode::FixedSpeed);
    SetEnd(*state, autoEnd, std::move(customEndAction));
    return state;
}

void CharacterAnimationBase::SetEnd(engine::ClipState& state, bool autoEnd, std::function<void()> customEndAction) {
    if (!autoEnd) {
        state.onEnd = nullptr;
    } else if (customEndAction) {
        // A custom end replaces EndAction: the layer stays up and onEndAction stays silent unless
        // the callback sees to both.
        state.onEnd = std::move(customEndAction);
    } else {
        // The Ref is tested when the clip ends, as the character may be gone by then.
        state.onEnd = [self = engine::Ref<CharacterAnimationBase>(this)] {
            if (self) self->EndAction();
        };
    }
}

void CharacterAnimationBase::EndAction() {
    if (engine::ClipLayer* layer = ActionLayer()) layer->StartFade(0, FadeDuration, engine::FadeMode::FixedDuration);
    // Raised as the fade starts, not when it is done, and also when there is no layer.
    onEndAction.Invoke();
}

void CharacterAnimationBase::EndActionInstant() {
    if (engine::ClipLayer* layer = ActionLayer()) layer->SetWeight(0);
    onEndAction.Invoke();
}

void CharacterAnimationBase::Describe(engine::Fields<CharacterAnimationBase>& f) {
    f("clipPlayer", &CharacterAnimationBase::clipPlayer);
    f.Method("EndAction", &CharacterAnimationBase::EndAction);
    f.Method("EndActionInstant", &CharacterAnimationBase::EndActionInstant);
}
