/*
 * Pure interface in which giver and receiver share one type, so powder can pass between two
 * containers in either direction.
 */
#pragma once

// Holds or hands out milk powder.
class IMilkPowderContainer {
public:
    virtual ~IMilkPowderContainer() = default;
    virtual bool HasPowder() = 0;
    virtual void SetHasPowder(bool value) = 0;
    virtual bool CanGetMilkPowder() = 0;
    virtual void SetCanGetMilkPowder(bool value) = 0;
    virtual void GiveMilkPowder(IMilkPowderContainer* target) = 0;
    virtual void GetMilkPowder(IMilkPowderContainer* source) = 0;
};
