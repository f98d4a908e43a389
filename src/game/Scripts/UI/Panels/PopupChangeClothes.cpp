#include "Scripts/UI/Panels/PopupChangeClothes.h"

#include <utility>

#include "engine/content/Fields.h"

void PopupChangeClothes::OnAppear(CharacterId characterId, std::function<void()> onConfirm,
                                  std::function<void()> onClose) {
    UIPanel::OnAppear();
    _characterId = characterId;
    _onConfirm = std::move(onConfirm);
    _onClose = std::move(onClose);
}

void PopupChangeClothes::Confirm() {
    // Taken first, so the callback runs once and closing runs no other.
    std::function<void()> confirmed = std::exchange(_onConfirm, {});
    _onClose = {};
    UIPanel::Close();
    if (confirmed) confirmed();
}

void PopupChangeClothes::Close() {
    std::function<void()> closed = std::exchange(_onClose, {});
    _onConfirm = {};
    UIPanel::Close();
    if (closed) closed();
}

void PopupChangeClothes::Describe(engine::Fields<PopupChangeClothes>& f) {
    f.Inherit<UIPanel>();
    f.Method("Confirm", &PopupChangeClothes::Confirm);
}

ENGINE_REGISTER(PopupChangeClothes);
