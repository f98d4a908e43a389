#pragma once
#include <functional>

#include "Scripts/Data/CharacterId.h"
#include "Scripts/UI/UIPanelOf.h"

// Choosing a character's clothes. For now only its two ways out: confirming the choice and
// closing; each runs its own callback once.
class PopupChangeClothes : public UIPanelOf<PopupChangeClothes, UiPanelType::PopupChangeClothes> {
public:
    void OnAppear(CharacterId characterId, std::function<void()> onConfirm, std::function<void()> onClose);
    // The confirm button: the confirm callback, then the popup closes.
    void Confirm();
    // The close button (or back): the close callback, then the popup closes.
    void Close() override;

    CharacterId Character() const { return _characterId; }

    static void Describe(engine::Fields<PopupChangeClothes>& f);

private:
    using UIPanel::OnAppear;
    CharacterId _characterId = CharacterId::Mother;
    std::function<void()> _onConfirm;
    std::function<void()> _onClose;
};
