#pragma once
#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// The prize wheel's spins: free ones left today and those granted by the special offer.
class LuckyWheelData {
public:
    int freeSpin = 0;
    int rewardSpin = 0;
    // A day before the record was made, so the first check grants the day's free spins.
    engine::DateTime lastFreeSpinTime = engine::DateTime::Now().AddDays(-1);

    // Spends a free spin when one is ready, else a reward spin; a spin paid by an ad spends none.
    void OnSpin();
    bool CanSpinFree() const;
    bool CanSpin() const { return CanSpinFree() || rewardSpin > 0; }
    // Seconds until the next free spin is ready (0 or less: ready).
    int GetFreeSpinCooldown() const;
    // A new day refills the free spins.
    void VerifyData();
    // Sets (not adds) the special offer's spins.
    void SpecialSpinReward();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const LuckyWheelData&) const = default;
    static void DescribeSave(SaveFields<LuckyWheelData>& f);
};
