#pragma once

class IWashable;
class InteractData;

// Washes washable things under its water.
class IWashWaterContainer {
public:
    virtual ~IWashWaterContainer() = default;
    virtual bool IsWashing() = 0;
    virtual void SetIsWashing(bool value) = 0;
    virtual void Wash(IWashable* washableItem, InteractData* interactData) = 0;
};
