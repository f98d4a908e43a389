#pragma once
#include <chrono>
#include <string>

#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Data/GameData.h"
#include "support/TestWorld.h"

namespace savetest {

// A headless world at 2026-01-01 07:00 local time (UTC+7) with small configs for the records.
struct DataWorld {
    explicit DataWorld(test::TestWorld::Options options = {}) : world(options) {
        world.Clock().SetOffset(std::chrono::minutes(7 * 60));
        world.Clock().followFrames = false;
        digging.maxEnergy = 5;
        digging.energyChargeInterval = 60;
        digging.energyPerUpgrade = 2;
        selfie.maxDailyFreeShoot = 3;
        wheel.dailyFreeSpin = 3;
        wheel.freeSpinCooldown = 3600;
        game.sandDiggingConfig = &digging;
        game.selfieConfig = &selfie;
        game.luckyWheelConfig = &wheel;
        game.customizableItemConfigGroup = &customizable;
        ConfigManager::Instance()->gameCfg = &game;
    }
    void Advance(double seconds) { world.Clock().Advance(std::chrono::duration<double>(seconds)); }

    test::TestWorld world;
    SandDiggingConfig digging;
    SelfieConfig selfie;
    LuckyWheelConfig wheel;
    CustomizableItemConfigGroup customizable;
    GameConfig game;
};

// A late-game tree: every list and map holds something, every kind of value is off its default.
GameData FilledGameData(int scale = 1);

}  // namespace savetest
