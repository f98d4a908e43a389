/*
 * Holds a television channel's number, name, running time and whether it requires ads.
 */
#pragma once
#include <string>

#include "engine/content/Asset.h"

// A television channel.
class TVChannelConfig : public engine::Asset {
public:
    int channelId = 0;
    std::string channelName;
    // Seconds.
    float runTime = 0;
    bool requireAds = false;

    static void Describe(engine::Fields<TVChannelConfig>& f);
};
