#pragma once
#include <string>

#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

class QuestStepConfig;
class InputAction;

// A quest object in the house that is used with the interact action. Until the player's hands
// come, a press uses the first quest item whose step the quests wait on now (in scene order), so
// a scripted run plays the level through one press per step.
class QuestItem : public engine::Component {
public:
    // The step this item finishes; it is "wanted" while an active quest waits on it.
    QuestStepConfig* step = nullptr;
    std::string actionName = "Interact";
    // Set up in the scene, usually to the step's Done.
    engine::SceneEvent<> onInteract;

    bool IsWanted() const;
    void Interact() { onInteract.Invoke(); }

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::Fields<QuestItem>& f);
};
