#pragma once

// Can be bathed: soap and shower.
class ICanBath {
public:
    virtual ~ICanBath() = default;
    virtual bool IsInBathTub() = 0;
    virtual void SetIsInBathTub(bool value) = 0;
    virtual void GetSoap(float value, int soapIndex) = 0;
    virtual void GetShowered(float value) = 0;
};
