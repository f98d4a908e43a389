#pragma once

class DiaperChangeData;

// Can have its diaper changed.
class ICanChangeDiaper {
public:
    virtual ~ICanChangeDiaper() = default;
    virtual DiaperChangeData* GetDiaperChangeData() = 0;
    virtual void ApplyPowder() = 0;
    virtual void WearNewDiaper() = 0;
};
