#pragma once
#include "QuorlinSDK/Scripts/Singleton.h"

// Starts the outside services once per run: messaging tokens, analytics and, once analytics is
// ready, the remote configuration. Its remaining duties come with the services work.
class GameServices : public Singleton<GameServices> {
public:
    // The analytics service has reported ready in this run.
    bool IsReady() const { return _ready; }

    // Called once by the game manager in its first frame; later calls do nothing.
    void Init();

    static void Describe(engine::Fields<GameServices>& f);

private:
    void OnAnalyticsReady();

    bool _started = false;
    bool _ready = false;
};
