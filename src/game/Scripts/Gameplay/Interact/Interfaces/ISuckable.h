#pragma once
#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"

// The harvest machine sucks it in.
class ISuckable : public virtual IGameObject {
public:
    virtual bool IsGettingSucked() = 0;
    virtual void SetIsGettingSucked(bool value) = 0;
    virtual void GetSucked() = 0;
    virtual void CompleteGetSucked() = 0;
};
