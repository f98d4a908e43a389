#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTexture.h"

namespace engine {
class Texture;
}

// The picture just taken, as posted, with its like count; in its least form it shows both and
// closes on its button.
class PopupSelfieUpload : public UIPanelOf<PopupSelfieUpload, UiPanelType::PopupSelfieUpload> {
public:
    engine::Ref<engine::UiTexture> photo;
    engine::Ref<engine::UiText> likeText;

    void OnAppear(engine::Texture* tex, int likeCount);

    int LikeCount() const { return _likeCount; }

    static void Describe(engine::Fields<PopupSelfieUpload>& f);

private:
    using UIPanel::OnAppear;
    int _likeCount = 0;
};
