#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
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
    void Progress(float p, float speed);
    void Write(const std::string& text);
    void ChangeLoadingBackground(const std::string& sprite);

    static void Describe(engine::Fields<UILoading>& f);
};
