#pragma once
#include <functional>

#include "Scripts/Gameplay/Interact/Interfaces/IGameObject.h"

// A seed-bag slot that can be locked until bought.
class IStockable : public virtual IGameObject {
public:
    virtual bool IsStockLock() = 0;
    virtual void SetIsStockLock(bool value) = 0;
    virtual void InitStock(std::function<bool()> tryUnlock, std::function<void()> handleUnlock) = 0;
    virtual void UnlockStock() = 0;
    virtual void GetStockCleared() = 0;
    virtual bool CheckHasStock() = 0;
};
