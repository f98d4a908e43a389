#pragma once
#include <string>

#include "Scripts/Config/CustomizeUnlockType.h"

namespace engine {
template <class T>
class Fields;
}

// One numbered skin of a customisable item.
struct CustomizeSkinData {
    // The number the save stores.
    int skinIndex = 0;
    std::string description;
    bool needUnlock = false;
    CustomizeUnlockType unlockType = CustomizeUnlockType::Money;
    int unlockPrice = 0;

    // The price is shown for a locked skin bought with money.
    bool ShowPrice() const { return needUnlock && unlockType == CustomizeUnlockType::Money; }

    static void Describe(engine::Fields<CustomizeSkinData>& f);
};
