#pragma once
#include <functional>

#include "Scripts/Data/CharacterId.h"
#include "Scripts/UI/UIPanelOf.h"

// Choosing a character's clothes. For now only its two ways out: confirming the choice and
// closing; each runs its own callback once. Shown with a preview, the character's preview model
// is drawn in its preview area while it is open.
class PopupChangeClothes : public UIPanelOf<PopupChangeClothes, UiPanelType::PopupChangeClothes> {
public:
    // The area that shows the preview camera's picture.
    engine::Ref<engine::SceneObject> previewArea;

    void OnAppear(CharacterId characterId, std::function<void()> onConfirm, std::function<void()> onClose);
    void OnAppear(CharacterId characterId, std::function<void()> onConfirm, std::function<void()> onClose,
                  bool isPreview);
    void OnDisappear() override;
    // The confirm button: the confirm callback, then the popup closes.
    void Confirm();
    // The close button (or back): the close callback, then the popup closes.
    void Close() override;

    CharacterId Character() const { return _characterId; }
    bool IsPreview() const { return _isPreview; }

    static void Describe(engine::Fields<PopupChangeClothes>& f);

private:
    using UIPanel::OnAppear;
    CharacterId _characterId = CharacterId::Mother;
    std::function<void()> _onConfirm;
    std::function<void()> _onClose;
    bool _isPreview = false;
};
