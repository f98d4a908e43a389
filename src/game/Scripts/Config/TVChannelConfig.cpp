/*
 * Registers the channel asset and names its content fields; runTime is in seconds, without any
 * conversion here.
 */
#include "Scripts/Config/TVChannelConfig.h"

#include "engine/content/Fields.h"

void TVChannelConfig::Describe(engine::Fields<TVChannelConfig>& f) {
    f("channelId", &TVChannelConfig::channelId)("channelName", &TVChannelConfig::channelName);
    f("runTime", &TVChannelConfig::runTime)("requireAds", &TVChannelConfig::requireAds);
}

ENGINE_REGISTER(TVChannelConfig);
