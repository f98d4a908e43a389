#pragma once
#include "Scripts/Data/UnknownSaveMembers.h"
#include "engine/core/DateTime.h"

template <class T>
class SaveFields;

// Selfies: free ones left today, how many were booked, the best like count, the tutorial flag.
class SelfieData {
public:
    int freeShoot = 0;
    int selfieCount = 0;
    int mostLikeCount = 0;
    bool tutShown = false;
    engine::DateTime lastShootTime = engine::DateTime::MinValue();

    // Books a selfie with its likes and tells the listeners.
    void OnTakeSelfie(int likeCount);
    bool CanTakeFreeSelfie() const { return freeShoot > 0; }
    // A new day (the first run counts as one) refills the free selfies.
    void VerifyData();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const SelfieData&) const = default;
    static void DescribeSave(SaveFields<SelfieData>& f);
};
