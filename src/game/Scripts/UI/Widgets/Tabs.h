#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Widgets/TabButton.h"

// A row of tabs of which one is selected; some may be switched off, and MinAvailableTabIndex is
// the lowest one still on.
class Tabs : public QLMonoBehaviour {
public:
    std::vector<engine::Ref<TabButton>> buttons;
    int MinAvailableTabIndex = 0;

    // Initialises every button and binds its click to selecting it.
    void Init();
    void SetTab(int index, bool instant);
    void SetTabEnable(bool isEnable, int index);

    static void Describe(engine::Fields<Tabs>& f);

private:
    std::vector<bool> _disabled;
};
