/*
 * Registers the study asset, whose exercises are pointers to exercise data.
 */
#include "Scripts/Config/SisterStudyConfig.h"

#include "engine/content/Fields.h"

void SisterStudyConfig::Describe(engine::Fields<SisterStudyConfig>& f) {
    f("exercises", &SisterStudyConfig::exercises);
}

ENGINE_REGISTER(SisterStudyConfig);
