// Must not compile: a by-value capturing lambda temporary inside a co_await is destroyed twice by
// g++ 12, so the routine waits refuse it (see engine/routine/Routine.h).
#include <memory>

#include "engine/routine/Routine.h"

engine::Routine Waits(std::shared_ptr<int> held) {
    co_await engine::WaitUntil([held] { return *held > 0; });
}
