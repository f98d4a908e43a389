#include "Scripts/EventGlobalManager.h"

#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

void EventGlobalManager::OnStart() { engine::StartRoutine(this, Tick()); }

engine::Routine EventGlobalManager::Tick() {
    // The first tick comes in the hub's first frame, then one a second of game time.
    for (;;) {
        OnEverySecondTick.Invoke();
        co_await Yielders::Get(1);
    }
}

ENGINE_REGISTER(EventGlobalManager);
