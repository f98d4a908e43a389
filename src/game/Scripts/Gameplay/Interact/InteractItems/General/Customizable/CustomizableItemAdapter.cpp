/*
 * Switches between an item's skin objects. OnStart applies the saved choice, then listens on the
 * global event hub; both paths end in SetSkin, which also refreshes the outline and raises
 * onSetSkin.
 */
#include "Scripts/Gameplay/Interact/InteractItems/General/Customizable/CustomizableItemAdapter.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Config/CustomizableItemConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

void CustomizableItemAdapter::OnStart() {
    // Found before the first SetSkin, which refreshes this outline.
    _highlight = Object().GetComponentInParent<engine::Outline>();
    int saved = 0;
    if (GameManager* gm = Gm(); gm && customizableItemConfig) {
        // Without a game manager, a config or a saved entry, index 0 stands.
        if (const int* index = gm->data.customizingData.currentCustomizingItemData.Find(customizableItemConfig->itemId))
            saved = *index;
    }
    SetSkin(saved);
    if (EventGlobalManager* hub = Evm()) _customizeListener = hub->onCustomizingItemConfig.Connect(this, &CustomizableItemAdapter::CheckCustomize);
}

void CustomizableItemAdapter::SetSkin(int skinIndex) {
    // A negative index would hide every skin and leave the object invisible: it is refused like one
    // past the end.
    if (skinIndex < 0 || skinIndex >= static_cast<int>(skins.size())) {
        QLDebug::Log("Something wrong! - Skin index out of range");
        return;
    }
    for (size_t i = 0; i < skins.size(); ++i) {
        // With three skins and index 1, the active states become false, true, false. Empty entries
        // are skipped but keep their index.
        if (engine::SceneObject* skin = skins[i].Get()) skin->SetActive(static_cast<int>(i) == skinIndex);
    }
    _currentSkin = skinIndex;
    // Comes after the switching, so the outline refreshes against the new skin's state.
    if (engine::Outline* outline = _highlight.Get()) outline->RefreshRenderers();
    onSetSkin.Invoke(skinIndex);
}

void CustomizableItemAdapter::CheckCustomize(std::string itemId, int index) {
    // The hub announces choices by item id, so those for other items are filtered out here.
    if (customizableItemConfig && itemId == customizableItemConfig->itemId) SetSkin(index);
}

void CustomizableItemAdapter::Describe(engine::Fields<CustomizableItemAdapter>& f) {
    f("customizableItemConfig", &CustomizableItemAdapter::customizableItemConfig)("skins", &CustomizableItemAdapter::skins);
    f("onSetSkin", &CustomizableItemAdapter::onSetSkin);
    f.Method("SetSkin", &CustomizableItemAdapter::SetSkin);
}

ENGINE_REGISTER(CustomizableItemAdapter);
