#pragma once
#include <functional>

#include "Scripts/Gameplay/Interact/Interfaces/IInteractable.h"

class InteractableItemConfig;
class QuestStepConfig;

// A place an item is loaded into (a placeholder, the coffee machine).
class IInteractableLoadable : public virtual IInteractable {
public:
    virtual InteractableItemConfig* TargetItemConfig() = 0;
    virtual void GetUnload(std::function<void()> onGetLoad) = 0;
    virtual void GetLoad() = 0;
    virtual void GetFocus(QuestStepConfig* questStepConfig) = 0;
    virtual void GetUnfocus() = 0;
};
