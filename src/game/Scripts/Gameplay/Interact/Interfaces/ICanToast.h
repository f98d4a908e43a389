#pragma once

class InteractData;

// Bread the toaster can toast.
class ICanToast {
public:
    virtual ~ICanToast() = default;
    virtual void GetToasted(InteractData* interactData) = 0;
};
