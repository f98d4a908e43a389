#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/content/Asset.h"

// One pose the mother can strike for a selfie: its clip, its button icon, and whether it is a
// special pose that multiplies the likes.
class SelfiePoseConfig : public engine::Asset {
public:
    engine::ClipTransition anim;
    // The pose button's sprite.
    std::string icon;
    bool isSpecial = false;
    float bonusLikeMultiplier = 1;

    static void Describe(engine::Fields<SelfiePoseConfig>& f);
};
