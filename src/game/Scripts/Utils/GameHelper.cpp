/*
 * Stateless helpers that switch scene objects, sort panel names into layers, find the player
 * behind a collider and fill text templates.
 */
#include "Scripts/Utils/GameHelper.h"

#include "Scripts/Gameplay/Player/Player.h"
#include "engine/physics/Collider.h"

void GameHelper::SetActive(const std::vector<engine::SceneObject*>& objects, bool on) {
    for (auto* obj : objects) {
        if (obj) obj->SetActive(on);
    }
}

void GameHelper::SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool on) {
    for (const auto& obj : objects) {
        if (obj) obj->SetActive(on);
    }
}

void GameHelper::SetChildActive(engine::SceneObject* parent, bool on, int exception) {
    if (!parent || parent->Children().empty()) return;
    std::vector<engine::SceneObject*> children;
    // The children are copied to raw pointers first, so the loop below does not walk the parent's
    // own list while SetActive runs.
    for (const auto& child : parent->Children()) children.push_back(child.get());
    for (size_t i = 0; i < children.size(); ++i) {
        // With on = false and exception = 2 only the third child is switched on; an exception
        // outside the range, such as -1, matches no child.
        const bool active = static_cast<int>(i) == exception ? !on : on;
        children[i]->SetActive(active);
    }
}

PanelType GameHelper::GetPanelType(std::string_view typeName) {
    // The order decides for a name with two of the words: "PopupScreen" is a Screen. The match is
    // case-sensitive.
    if (typeName.find("Screen") != std::string_view::npos) return PanelType::Screen;
    if (typeName.find("Popup") != std::string_view::npos) return PanelType::Popup;
    if (typeName.find("Noti") != std::string_view::npos) return PanelType::Notification;
    return PanelType::None;
}

bool GameHelper::BelongsToPlayer(const engine::Collider& collider) {
    return collider.Object().GetComponentInParent<Player>() != nullptr;
}

std::string GameHelper::FillPlaceholder(std::string text, std::string_view value) {
    constexpr std::string_view placeholder = "{0}";
    // The search resumes behind the inserted value, so a value that itself contains "{0}" is not
    // expanded again and the loop ends.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}
