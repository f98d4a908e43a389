#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

// The loading overlay: a background, a caption and a progress bar.
class UILoading : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> loadingBg;
    engine::Ref<engine::UiText> loadingLb;
    engine::Ref<engine::UiSlider> progressBar;
    engine::Ref<engine::UiCanvas> root;

    // Moves the bar linearly towards p at `speed` bar units a second, replacing a running move.
    // Asked again for the same move while it runs, it lets it run: a tween starts a frame after
    // it is made, so restarting it every frame would never move the bar.
    void Progress(float p, float speed);
    void Write(const std::string& text);
    void ChangeLoadingBackground(const std::string& sprite);

    static void Describe(engine::Fields<UILoading>& f);

    // While the overlay covers the window and the bar has moved less than this since the screen
    // was last drawn, the window keeps the last picture instead of drawing the same screen again.
    static constexpr float kRedrawStep = 0.01f;

    void OnLateUpdate() override;

private:
    // What the overlay showed in the last frame drawn.
    struct Look {
        float value = -1;
        std::string caption, background;
    };
    Look _drawn;
    engine::Tween _move;
    float _moveTarget = -1;
    float _moveSpeed = 0;
};
