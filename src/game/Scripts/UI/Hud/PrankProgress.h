#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"

// The prank bar of the neighbours' yard: filled by the saved prank points out of the maximum.
// The game manager pays the stars when the points wrap; the bar only shows it, filling to the
// top and starting again from empty when the points went down through a wrap.
class PrankProgress : public QLMonoBehaviour {
public:
    engine::Ref<engine::UiImage> fillImage;
    int maxPrankPoint = 10;

    void OnEnable() override;
    void OnDisable() override;
    // `gain` is what was added or taken; the bar reads the saved points either way.
    void HandleClaimPrankPoint(int gain);

    static void Describe(engine::Fields<PrankProgress>& f);

private:
    float FillOf(int points) const;
    int SavedPoints();

    int _oldPoint = 0;
    engine::Tween _fill;
    engine::Sequence _wrap;
};
