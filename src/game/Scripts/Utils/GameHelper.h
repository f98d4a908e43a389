#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/UI/UiPanelType.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Collider;
}

// Small scene-object helpers.
class GameHelper {
public:
    // Sets each object active or inactive; an empty list does nothing.
    static void SetActive(const std::vector<engine::SceneObject*>& objects, bool on);
    static void SetActive(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool on);
    // Sets every child of the parent to `on`, except the child at `exception`, which gets the opposite.
    static void SetChildActive(engine::SceneObject* parent, bool on, int exception);
    // The layer of a panel type by its name: "Screen", then "Popup", then "Noti", else none.
    static PanelType GetPanelType(std::string_view typeName);
    // The collider's object or one of its parents is the player.
    static bool BelongsToPlayer(const engine::Collider& collider);
    // The text with every "{0}" replaced by the value.
    static std::string FillPlaceholder(std::string text, std::string_view value);
};
