#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/UI/Widgets/BaseSelectableItem.h"

// A list of which exactly one item shows its selected marker: the one clicked last. Only the
// items present at Init select on a click; items appended later are shown but do not select.
class BaseSelectableList : public QLMonoBehaviour {
public:
    std::vector<engine::Ref<BaseSelectableItem>> items;

    bool IsInitialized() const { return _isInitialized; }
    virtual void Init();
    void AppendItem(BaseSelectableItem* item);
    void SetSelectedItem(BaseSelectableItem* item);

    static void Describe(engine::Fields<BaseSelectableList>& f);

private:
    bool _isInitialized = false;
    std::vector<engine::Connection> _clicks;
};
