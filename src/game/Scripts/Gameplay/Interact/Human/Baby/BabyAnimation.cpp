/*
 * Plays the baby's clips and keeps the model's offset and the happy moments in step with them. The
 * clip methods go through Play, which moves the model and announces the posture before the clip
 * starts. The idle methods start a timer that plays a happy clip after 3 to 5 seconds; its end
 * calls the idle method again, so the cycle repeats. Cry, drink, pacifier and sleep cancel the
 * timer, so no happy clip breaks in on them.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"

void BabyAnimation::Play(const engine::ClipTransition& clip, BabyPosture posture) {
    UpdatePostureOffset(posture);
    Action(clip, false);
}

void BabyAnimation::SitIdle() {
    Play(sitIdle, BabyPosture::Sitting);
    RestartHappy(HappyMode::Full);
    onIdle.Invoke();
}

void BabyAnimation::SitCry() {
    CancelHappy();
    Play(sitCry, BabyPosture::Sitting);
    onCry.Invoke();
}

void BabyAnimation::SitDrink() {
    CancelHappy();
    Play(sitDrink, BabyPosture::Sitting);
}

// Shares the idle clip but starts no happy timer, so the sucking is not interrupted.
void BabyAnimation::SitSuckPacifier() {
    CancelHappy();
    Play(sitIdle, BabyPosture::Sitting);
    onIdle.Invoke();
}

void BabyAnimation::SitPlayingToy() {
    Play(sitPlayingToy, BabyPosture::Sitting);
    // SoundOnly raises onHappy once after the wait and leaves the toy clip running; the timer does
    // not restart itself.
    RestartHappy(HappyMode::SoundOnly);
    onIdle.Invoke();
}

void BabyAnimation::LieIdle() {
    Play(lieIde, BabyPosture::Lying);
    RestartHappy(HappyMode::Full);
    onIdle.Invoke();
}

void BabyAnimation::LieCry() {
    CancelHappy();
    Play(lieCry, BabyPosture::Lying);
    onCry.Invoke();
}

void BabyAnimation::LieDrink() {
    CancelHappy();
    Play(lieDrink, BabyPosture::Lying);
}

void BabyAnimation::LieSuckPacifier() {
    CancelHappy();
    Play(lieIde, BabyPosture::Lying);
    onIdle.Invoke();
}

void BabyAnimation::LiePlayingToy() {
    Play(liePlayingToy, BabyPosture::Lying);
    RestartHappy(HappyMode::SoundOnly);
    onIdle.Invoke();
}

void BabyAnimation::Crawling() {
    CancelHappy();
    Play(crawling, BabyPosture::Crawling);
    // Happy has no clip for the Crawling posture, so even in Full mode this only raises onHappy
    // once.
    RestartHappy(HappyMode::Full);
    onStartCrawl.Invoke();
}

void BabyAnimation::Drawing() { Play(drawing, BabyPosture::Crawling); }

void BabyAnimation::Sleep() {
    CancelHappy();
    Play(sleep, BabyPosture::Sleep);
}

void BabyAnimation::CancelHappy() {
    engine::StopRoutine(_happyCrt);
    _happyCrt = {};
}

// Shifts the model container, not the baby's own object: 0.4 along local z for lying and sleeping,
// -0.4 for crawling, 0 for sitting. The posture is stored for Happy, and the event is raised even
// without a container.
void BabyAnimation::UpdatePostureOffset(BabyPosture posture) {
    _currentPosture = posture;
    if (engine::SceneObject* container = modelContainer.Get()) {
        float z = 0;
        if (posture == BabyPosture::Lying || posture == BabyPosture::Sleep) z = 0.4f;
        if (posture == BabyPosture::Crawling) z = -0.4f;
        container->GetTransform().SetLocalPosition({0, 0, z});
    }
    onChangePosture.Invoke(posture);
}

const engine::AnimationClip* BabyAnimation::CurrentClip() const {
    engine::ClipLayer* layer = ActionLayer();
    engine::ClipState* state = layer ? layer->CurrentState() : nullptr;
    return state ? state->Clip() : nullptr;
}

void BabyAnimation::RestartHappy(HappyMode mode) {
    // Keeps one happy routine at a time; otherwise an older timer could start a happy clip over
    // the new state.
    CancelHappy();
    _happyCrt = engine::StartRoutine(this, Happy(mode));
}

engine::Routine BabyAnimation::Happy(HappyMode mode) {
    // A whole number of seconds: 3, 4 or 5.
    co_await engine::Wait(static_cast<float>(engine::Random::Global().Range(3, 6)));
    if (mode == HappyMode::Full) {
        // The clip may end after this component is gone, so the callbacks test a Ref.
        auto self = engine::Ref<BabyAnimation>(this);
        if (_currentPosture == BabyPosture::Sitting) {
            Action(sitHappy, true, [self] {
                if (self) self->SitIdle();
            });
        } else if (_currentPosture == BabyPosture::Lying) {
            Action(lieHappy, true, [self] {
                if (self) self->LieIdle();
            });
        }
    }
    onHappy.Invoke();
}

void BabyAnimation::Describe(engine::Fields<BabyAnimation>& f) {
    f.Inherit<CharacterAnimationBase>();
    f("modelContainer", &BabyAnimation::modelContainer)("onChangePosture", &BabyAnimation::onChangePosture);
    f("onIdle", &BabyAnimation::onIdle)("onHappy", &BabyAnimation::onHappy)("onCry", &BabyAnimation::onCry);
    f("onStartCrawl", &BabyAnimation::onStartCrawl);
    f("sitIdle", &BabyAnimation::sitIdle)("sitCry", &BabyAnimation::sitCry)("lieIde", &BabyAnimation::lieIde);
    f("lieCry", &BabyAnimation::lieCry)("lieHappy", &BabyAnimation::lieHappy)("sitHappy", &BabyAnimation::sitHappy);
    f("crawling", &BabyAnimation::crawling)("sitDrink", &BabyAnimation::sitDrink)("lieDrink", &BabyAnimation::lieDrink);
    f("drawing", &BabyAnimation::drawing)("sleep", &BabyAnimation::sleep);
    f("sitPlayingToy", &BabyAnimation::sitPlayingToy)("liePlayingToy", &BabyAnimation::liePlayingToy);
    f.Method("SitIdle", &BabyAnimation::SitIdle);
    f.Method("LieIdle", &BabyAnimation::LieIdle);
    f.Method("Crawling", &BabyAnimation::Crawling);
    f.Method("Drawing", &BabyAnimation::Drawing);
    f.Method("Sleep", &BabyAnimation::Sleep);
    f.Method("CancelHappy", &BabyAnimation::CancelHappy);
}

ENGINE_REGISTER(BabyAnimation);
