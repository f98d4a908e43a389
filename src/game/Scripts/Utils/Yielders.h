#pragma once
#include <map>
#include <memory>

#include "engine/routine/Routine.h"

// The reusable waits every timed routine of the game awaits, one per duration.
class Yielders {
public:
    // The cached wait for the duration rounded to two decimals (half to even): 0.333 and 0.33
    // share one; 0.125 is cached as 0.12.
    static const engine::Wait& Get(float seconds);
    // The reusable end-of-frame wait.
    static const engine::EndOfFrame EndOffFrame;
    // The cache, by rounded duration.
    static std::map<float, std::unique_ptr<engine::Wait>>& TimeInterval();
};
