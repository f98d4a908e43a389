#pragma once
#include <functional>

#include "Scripts/Data/CharacterId.h"

class InteractData;
namespace engine {
class VirtualCamera;
}

// The player's side of changing a family member's clothes through the clothes popup: the view
// moves to the room's camera with hands and interaction off while the popup is open, and comes
// back, hands and interaction with it, once the popup is confirmed or closed.
namespace ChangeClothesView {
inline constexpr float kCameraBlendTime = 0.5f;
inline constexpr float kCamLocationTime = 0.35f;

// Blends to `camera`, hides the hand model, stops interaction and opens the popup for `who`;
// `onEnd` runs once when the popup is confirmed or closed.
void Open(InteractData* interactData, engine::VirtualCamera* camera, CharacterId who, std::function<void()> onEnd);
// The camera location back to its default, then the player's camera; once its blend is done the
// hand model shows and interaction is allowed again.
void Close(InteractData* interactData);
}  // namespace ChangeClothesView
