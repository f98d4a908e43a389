#pragma once
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/SceneEvent.h"
#include "engine/core/Connection.h"

class CustomizableItemConfig;
namespace engine {
class Outline;
}

// Shows the chosen skin of a customisable object: one child object per skin, in index order. It
// takes the saved choice when it starts (skin 0 when there is none) and follows every new choice
// for its item id while it lives.
class CustomizableItemAdapter : public QLMonoBehaviour {
public:
    CustomizableItemConfig* customizableItemConfig = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> skins;
    engine::SceneEvent<int> onSetSkin;

    // Shows exactly the skin at the index. An index outside the list (also a negative one) changes
    // nothing.
    void SetSkin(int skinIndex);
    void CheckCustomize(std::string itemId, int index);
    // The index shown now, -1 before any.
    int CurrentSkin() const { return _currentSkin; }

    void OnStart() override;
    static void Describe(engine::Fields<CustomizableItemAdapter>& f);

private:
    engine::Ref<engine::Outline> _highlight;
    engine::Connection _customizeListener;
    int _currentSkin = -1;
};
