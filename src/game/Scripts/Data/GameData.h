#pragma once
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Data/BreakAdsData.h"
#include "Scripts/Data/CustomizingData.h"
#include "Scripts/Data/DartGameData.h"
#include "Scripts/Data/HalloweenShootingMinigameData.h"
#include "Scripts/Data/InventoryData.h"
#include "Scripts/Data/LevelWinRateData.h"
#include "Scripts/Data/LuckyWheelData.h"
#include "Scripts/Data/MagicBeanData.h"
#include "Scripts/Data/PetType.h"
#include "Scripts/Data/PlantAreaData.h"
#include "Scripts/Data/PlantAreaType.h"
#include "Scripts/Data/PlantStockData.h"
#include "Scripts/Data/SandDiggingData.h"
#include "Scripts/Data/SelfieData.h"
#include "Scripts/Data/SkinType.h"
#include "Scripts/Data/TreasureData.h"
#include "Scripts/Data/UnknownSaveMembers.h"
#include "Scripts/Data/UserLevelData.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/core/DateTime.h"
#include "engine/core/Relay.h"

// Everything the game remembers between runs: settings, the player, levels and one record per
// feature. The game keeps one, changes it in place and saves it whole (Database).
class GameData {
public:
    // The player's settings.
    class SettingData {
    public:
        // Id of the scheduled local notification per notification-type name.
        OrderedDictionary<std::string, int> androidPnIndexes;
        // Notifications may be scheduled: the permission question has been answered.
        bool enablePn = false;
        // The permission question has been asked.
        bool requestedPn = false;
        bool haptic = true;
        // 0 (off) to 1.
        float soundVolume = 1;
        float musicVolume = 1;
        // 1: full screen resolution; anything else halves it.
        int highPerformance = 1;
        bool iOsTrackingRequested = false;
        // Look sensitivity, within CameraSpeedRange().
        float cameraSpeed = 0.2f;
        int playerSpawnPointIndex = 1;
        // The highest spawn point index accepted from the save or the remote configuration.
        static constexpr int kMaxSpawnPointIndex = 15;
        // The camera speeds the settings slider offers: the configuration's minCamSensitive to
        // minCamSensitive + camSensitiveRange (their defaults before it is loaded). A saved speed
        // outside them is clamped into them.
        static std::pair<float, float> CameraSpeedRange();

        // What a newer build stored here that this one cannot read, written back unchanged.
        UnknownSaveMembers unknownMembers;

        bool operator==(const SettingData&) const = default;
        static void DescribeSave(SaveFields<SettingData>& f);
    };

    // The player: currencies, progress flags, garden, inventory and per-player values.
    class UserData {
    public:
        engine::DateTime lastTimeLogOut = engine::DateTime::Now();
        SerializedDictionary<int, LevelWinRateData> levelWinRateDataMap;
        int money = 0;
        int star = 0;
        std::vector<int> claimedRewardLevelProgress;
        int score = 0;
        std::string name = "Player";
        int luckyWheelProgress = 0;
        bool isConsentUpdated = false;
        // When the save was made.
        engine::DateTime firstTimePlaying = engine::DateTime::Now();
        engine::DateTime lastFreeSpinTime = engine::DateTime::MinValue();
        engine::DateTime lastDailyRewardClaimTime = engine::DateTime::MinValue();
        // Tutorial-funnel ids already reported.
        std::vector<std::string> trackedTutFunnelIds;
        std::vector<int> showedChooseRoleLevels;
        engine::DateTime lastTimeClaimAddStarRv = engine::DateTime::MinValue();
        bool rated = false;
        int totalScoreOffset = 0;
        // Launches, counted each time the save is loaded.
        int sessionPlayed = 0;
        bool controlTutFinished = false;
        bool guideTutFinished = false;
        // Where the baby was left (a BabyPlaceType value).
        int babyPlace = 0;
        int progressCollectible = 0;
        // Points towards the next prank reward.
        int prankPoint = 0;
        bool isFirstPrankInteract = true;
        // Per clothes tab, whether it has been viewed.
        OrderedDictionary<SkinType, bool> skinTabViewMap;
        // Quest steps already reported, as "questId_stepIndex".
        std::vector<std::string> completeQuestSteps;
        std::vector<PetType> completedFeedPetQuests;
        OrderedDictionary<PlantAreaType, PlantAreaData> plantAreaMap;
        PlantStockData plantStockData;
        bool isHarvestQuestShown = false;
        bool isHarvestQuestDone = false;
        std::vector<std::string> tutDoneKeys;
        std::vector<int> sisterSleepTrackedList;
        bool isFinishTutBabyGame = false;
        bool isFinishFirstTimeMakeMilkForBaby = false;
        bool isFinishFirstTimeDrinkCoffee = false;
        bool isFinishFirstTimePlayPiano = false;
        bool isFinishFirstTimePlaySeeSaw = false;
        bool doneFirstOnboarding = false;
        InventoryData inventoryData;

        // A progress counter reported as a user property.
        int LevelProperties() const { return _levelProperties; }
        // Stores the value (0 for a negative one) and raises onLevelPropertiesSet with it (analytics
        // sends "level_properties").
        void SetLevelProperties(int value);
        static inline engine::Relay<int> onLevelPropertiesSet;
        // Treasure keys, 0 to 3.
        int KeyCount() const { return _keyCount; }
        void SetKeyCount(int value);

        // The level's record, added first when it has none.
        LevelWinRateData& GetLevelWinRateData(int level);
        bool IsTutComplete(const std::string& id) const;
        // Fills the inventory's props and the clothes tabs, empties locked garden beds and offers
        // the harvest quest again while it is not done.
        void VerifyData();

        // What a newer build stored here that this one cannot read, written back unchanged.
        UnknownSaveMembers unknownMembers;

        bool operator==(const UserData&) const = default;
        static void DescribeSave(SaveFields<UserData>& f);

    private:
        int _levelProperties = 1;
        int _keyCount = 0;
    };

    SettingData setting;
    UserData user;
    UserLevelData userLevelData;
    SandDiggingData sandDiggingData;
    TreasureData treasureData;
    CustomizingData customizingData;
    DartGameData dartGameData;
    SelfieData selfieData;
    LuckyWheelData luckyWheelData;
    MagicBeanData magicBeanData;
    HalloweenShootingMinigameData shootingMinigameData;
    BreakAdsData breakAdsData;

    // Repairs a loaded or new tree; run once per start, right after loading.
    void VerifyData();

    // What a newer build stored here that this one cannot read, written back unchanged.
    UnknownSaveMembers unknownMembers;

    bool operator==(const GameData&) const = default;
    static void DescribeSave(SaveFields<GameData>& f);
};
