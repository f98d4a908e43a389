/*
 * Interface for reading, replacing and assigning a day's clothes, with a separate query for
 * whether any are inside.
 */
#pragma once

class DailyClothesData;

// Holds a day's clothes.
class IClothesContainer {
public:
    virtual ~IClothesContainer() = default;
    virtual DailyClothesData* InsideDailyClothesData() = 0;
    virtual void SetInsideDailyClothesData(DailyClothesData* value) = 0;
    virtual bool IsClothesInside() = 0;
    virtual void AssignClothes(DailyClothesData* dailyClothesData) = 0;
};
