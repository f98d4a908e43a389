/*
 * Pure interface whose washing takes a completion callback, so it may outlast the call.
 */
#pragma once
#include <functional>

// Can be washed clean.
class IWashable {
public:
    virtual ~IWashable() = default;
    virtual bool IsClean() = 0;
    virtual void SetIsClean(bool value) = 0;
    virtual void GetWashed(std::function<void()> onCompleteWash) = 0;
};
