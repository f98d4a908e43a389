#pragma once
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/Utils/OrderedDictionary.h"

namespace engine {
template <class T>
class Fields;
}
namespace services {
struct TaskResult;
class RemoteConfigClient;
}  // namespace services

// The publisher's remote switches: registers the game's current values as the service's
// defaults, fetches and activates the remote set once per run, writes each value where the game
// reads it, then raises onRemoteConfigFetched and turns ready. Until then every switch keeps its
// built-in value.
class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    // A fetched set has been applied.
    bool isReady = false;
    bool shouldShowAds = true;
    int configMaxDaySendRevenue = 1;
    float minValueRevenue = 0.1f;
    bool showChooseRole = false;

    static inline bool enableRaycastInteract = true;
    static inline bool enableHandMovingAnim = true;
    static inline bool showTutTapTargetIndicator = false;
    static inline int onboardingIndex = 0;
    static inline int levelGroupIndexAndroid = 0;

    // Switches of the ad, banner and bubble classes, held here under their own names until those
    // classes take them over.
    static inline bool enableGdpr = true;
    static inline bool shouldShowOpenAds = true;
    static inline bool shouldShowOpenAdsFirstSession = true;
    static inline bool shouldShowResumeAds = true;
    static inline int tryGetAoaTime = -1;
    static inline bool canStopAutoRefresh = true;
    static inline bool enableAds = true;
    static inline bool switchBubbleIconToHand = false;
    static inline int nativeCloseDelay = 3;
    static inline int nativeBannerRefreshInterval = 10;
    static inline bool useCorvidNative = true;
    static inline bool useCorvidBanner = false;
    static inline bool useCorvidReward = false;
    static inline bool usePelicanReward = false;
    static inline bool enableBreakAdsInter = false;
    static inline bool randomizeCloseButtonPosition = false;
    static inline std::string nativeConfig;
    float interCooldown = 90;
    std::vector<std::string> disableAdPlacements;
    OrderedDictionary<std::string, float> interCooldownOverrideMap = DefaultInterCooldownOverrideMap();

    // Where the saved spawn-point setting lives. The save installs this hook; without it (or
    // when it answers null) `unsavedPlayerSpawnPointIndex` stands in, holding a fresh save's 1.
    static inline std::function<int*()> savedPlayerSpawnPointIndex;
    int unsavedPlayerSpawnPointIndex = 1;
    // The value "PlayerSpawnPointIndex" reads its default from and writes to.
    int& PlayerSpawnPointIndex();

    // Registers the defaults, then fetches and applies; once per run, later calls do nothing.
    void StartAsync();

    // Puts the statics back to their built-in values, as a new launch finds them.
    static void ResetStatics();

    static void Describe(engine::Fields<RemoteConfigManager>& f);

private:
    using Target = std::variant<bool*, int*, float*, std::string*, std::vector<std::string>*,
                                OrderedDictionary<std::string, float>*>;
    struct Binding {
        const char* key;
        Target target;
        // The whole numbers an int target accepts; others are refused and the value kept.
        int lo = std::numeric_limits<int>::min();
        int hi = std::numeric_limits<int>::max();
    };

    static OrderedDictionary<std::string, float> DefaultInterCooldownOverrideMap();
    static services::RemoteConfigClient& Client();
    // The keys with the values they control, in registration order.
    std::vector<Binding> Bindings();
    void FetchDataAsync();
    void OnFetched();
    void FetchComplete(const services::TaskResult& task);
    void ApplyAll();
    void ApplyValue(const Binding& binding);

    bool _started = false;
};
