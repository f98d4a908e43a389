#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Level/TimeOfDay.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/render/Material.h"

class LevelConfig;

// Puts the scene in a time of day: sets the sky for it and announces it on the hub's
// onTimeUpdated, which the time adapters on lamps and windows follow. It applies the time of
// day of every level the level manager loads (and of the one in play when it is enabled).
class TimeController : public QLMonoBehaviour {
public:
    SerializedDictionary<TimeOfDay, engine::Material*> skyboxMap;

    // The last time of day applied; Morning until one is.
    TimeOfDay CurrentTimeOfDay() const { return _currentTimeOfDay; }

    void Init(LevelConfig* levelConfig);
    // A time of day with no sky in the map keeps the sky there is (and logs it); the time of day
    // is applied and announced all the same.
    void UpdateTime(TimeOfDay timeOfDay);

    void OnEnable() override;

    static void Describe(engine::Fields<TimeController>& f);

private:
    TimeOfDay _currentTimeOfDay = TimeOfDay::Morning;
};
