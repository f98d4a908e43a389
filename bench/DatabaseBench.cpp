/*
 * Measures what it costs to save and load a large GameData through Database, beside a plain atomic
 * write of the same bytes. LateGame fills the data, BenchRuntime brings up the engine on a manual
 * clock, and BenchDataDir gives the two writing benchmarks a scratch folder that is removed when
 * it goes out of scope. Database's calls are handed no runtime, so each benchmark creates one
 * before it saves or loads. Building the data stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "Scripts/Data/Database.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Prefs.h"
#include "engine/runtime/Runtime.h"

namespace {

// A late-game save: a hundred levels, every garden bed full, every list and map in use.
GameData LateGame() {
    GameData d;
    GameData::UserData& u = d.user;
    for (SkinType t : engine::EnumValues<SkinType>()) u.skinTabViewMap.Set(t, true);
    for (PropId p : engine::EnumValues<PropId>()) u.inventoryData.propUnlockedMap.Set(p, true);
    for (CharacterId c : engine::EnumValues<CharacterId>()) {
        for (SkinType t : engine::EnumValues<SkinType>()) {
            u.inventoryData.characterSkinDataMap[c].currentSkinMap.Set(t,
                                                                       engine::EnumName(c) + "_" + engine::EnumName(t));
        }
    }
    for (int level = 0; level < 100; ++level) {
        u.levelWinRateDataMap.Set(level, {level % 5, true});
        u.claimedRewardLevelProgress.push_back(level);
        u.sisterSleepTrackedList.push_back(level);
        d.userLevelData.startedLevels.push_back(level);
        for (int quest = 0; quest < 5; ++quest) {
            // The leading number is unique across levels: quest 2 of level 3 gives "32_3", so the
            // map ends up with 500 distinct keys.
            d.userLevelData.levelQuestsDoneMap.Set(std::to_string(quest + 10 * level) + "_" + std::to_string(level),
                                                   true);
            // Here the levels count in fives instead: level 3, quest 2 gives "17_2".
            u.completeQuestSteps.push_back(std::to_string(level * 5 + quest) + "_" + std::to_string(quest));
        }
    }
    for (int i = 0; i < 30; ++i) {
        u.trackedTutFunnelIds.push_back(std::to_string(i * 10));
        u.tutDoneKeys.push_back("tut_" + std::to_string(i));
        u.inventoryData.unlockedSkins.push_back("skin_" + std::to_string(i));
        u.inventoryData.unlockedPickableItems.push_back("item_" + std::to_string(i));
        d.sandDiggingData.indexDiggableObjectMap.Set(i, "object_" + std::to_string(i));
        d.sandDiggingData.collectedObjects.push_back("object_" + std::to_string(i));
        d.treasureData.openedChests.push_back("chest_" + std::to_string(i));
        d.treasureData.foundKeys.push_back("key_" + std::to_string(i));
        const std::string item = "interior_" + std::to_string(i);
        d.customizingData.currentCustomizingItemData.Set(item, 2);
        d.customizingData.unlockedItems[item].unlockedSkins = {0, 1, 2};
        d.setting.androidPnIndexes.Set("notice_" + std::to_string(i), i);
    }
    for (PlantAreaType t : engine::EnumValues<PlantAreaType>()) {
        PlantAreaData& area = u.plantAreaMap[t];
        area.isUnlocked = true;
        for (int cell = 0; cell < 16; ++cell) {
            PlantData plant;
            // The cast value runs from 1 to 7 and is never 0: cell 6 gives 7 and cell 7 starts
            // again at 1.
            plant.type = static_cast<PlantType>(1 + cell % 7);
            plant.lastWaterTime = plant.plantTime.AddMinutes(3);
            plant.hatchables = {{0, 1.1f}, {1, 0.9f}, {2, 1.3f}};
            // Cells are keyed by row and column of a 4 by 4 bed: cell 6 becomes "1_2", and the
            // sixteen keys run from "0_0" to "3_3".
            area.plantMap.Set(std::to_string(cell / 4) + "_" + std::to_string(cell % 4), plant);
        }
    }
    for (int slot = 0; slot < 8; ++slot) u.plantStockData.stockSlotSeedMap.Set(slot, {PlantType::Rose, slot});
    for (ChestType c : engine::EnumValues<ChestType>()) d.treasureData.keyQuantityMap.Set(c, 3);
    d.dartGameData.trophiesUnlocked = {DartTrophyType::First, DartTrophyType::Second, DartTrophyType::Third};
    d.shootingMinigameData.lastPlayedTime = engine::DateTime::Now().ToRoundTripString();
    d.shootingMinigameData.nextRechargeTurnTime = "";
    return d;
}

// A runtime whose clock starts at a fixed instant, so the start time does not depend on the
// machine's date.
struct BenchRuntime {
    explicit BenchRuntime(const std::string& dataDir = "") {
        engine::TimePoint start;
        engine::ParseUtc("2026-01-01T00:00:00Z", start);
        engine::RuntimeOptions options;
        options.clock = std::make_shared<engine::ManualClock>(start, std::chrono::minutes(7 * 60));
        options.dataDir = dataDir;
        runtime = std::make_unique<engine::Runtime>(options);
    }
    std::unique_ptr<engine::Runtime> runtime;
};

// Saves go to a scratch data folder, so the file write and its flush to disk are in the figure.
struct BenchDataDir {
    BenchDataDir() {
        // The process id keeps two benchmark processes running at once out of each other's folder.
        path = (std::filesystem::temp_directory_path() / ("hearth-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(path);
    }
    ~BenchDataDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal through ec instead of throwing a
        // filesystem_error out of a destructor, which would end the process.
        std::filesystem::remove_all(path, ec);
    }
    std::string path;
};

void BM_SaveLateGame(benchmark::State& state) {
    // Declared before the runtime, so it is destroyed after it: the folder is still there while
    // the runtime shuts down.
    BenchDataDir dir;
    BenchRuntime rt(dir.path);
    const GameData data = LateGame();
    for (auto _ : state) Database::SaveData(data);
    std::string bytes;
    engine::ReadFile(dir.path + "/prefs.json", bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

// The anchor: an atomic write of the very bytes a save of the late game puts on disk.
void BM_RawAtomicWriteLateGame(benchmark::State& state) {
    BenchDataDir dir;
    std::string bytes;
    {
        // The inner scope ends the runtime before the timed loop, which then needs only the bytes
        // and the folder. One real save supplies those bytes, read back from prefs.json.
        BenchRuntime rt(dir.path);
        Database::SaveData(LateGame());
        engine::ReadFile(dir.path + "/prefs.json", bytes);
    }
    // A name of its own, so the timed writes leave the save's prefs.json alone.
    const std::string file = dir.path + "/raw.json";
    for (auto _ : state) engine::WriteFileAtomic(file, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_RawAtomicWriteLateGame)->Unit(benchmark::kMillisecond);

// One untimed save gives the loop something to load; each pass then times a full LoadData call and
// the release of its result.
void BM_LoadLateGame(benchmark::State& state) {
    BenchRuntime rt;
    Database::SaveData(LateGame());
    for (auto _ : state) {
        auto loaded = Database::LoadData();
        benchmark::DoNotOptimize(loaded);
    }
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

}  // namespace
