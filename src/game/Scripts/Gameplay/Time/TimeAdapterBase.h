#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/Level/TimeOfDay.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"

// A look that follows the time of day: while enabled it hears every onTimeUpdated and adapts
// `adaptComponent` to it. Changes made while it was disabled are not caught up on.
template <class T>
class TimeAdapterBase : public QLMonoBehaviour {
public:
    engine::Ref<T> adaptComponent;

    virtual void Adapt(TimeOfDay timeOfDay) = 0;

    void OnEnable() override {
        if (EventGlobalManager* hub = Evm()) ListenWhileEnabled(hub->onTimeUpdated, &TimeAdapterBase::Adapt);
    }

    static void Describe(engine::Fields<TimeAdapterBase>& f) { f("adaptComponent", &TimeAdapterBase::adaptComponent); }
};
