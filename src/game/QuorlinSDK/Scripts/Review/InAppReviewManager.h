#pragma once
#include <optional>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "engine/routine/Routine.h"
#include "services/review/StoreReview.h"

// The store's in-app review card: asked for when the rating prompt opens, shown when the player
// rates the game well. Launching marks the player as having rated. One card a run at most once a
// request has succeeded; a failed request can be made again.
class InAppReviewManager : public QLSingleton<InAppReviewManager> {
public:
    // The player has not rated yet.
    bool CanShowRate();
    // Asks the store for a review card, once.
    void Request();
    // Shows the card once the request has answered with one; nothing without a request.
    void LaunchReviewFlow();

    bool IsRequested() const { return _isRequested; }
    bool IsRequestCompleted() const { return _isRequestCompleted; }

    static void Describe(engine::Fields<InAppReviewManager>& f);

private:
    engine::Routine RequestFlow();
    engine::Routine LaunchFlow();

    std::optional<services::ReviewInfo> _playReviewInfo;
    bool _isRequested = false;
    bool _isRequestCompleted = false;
};
