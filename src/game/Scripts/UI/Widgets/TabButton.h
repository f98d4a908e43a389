#pragma once
#include <functional>
#include <string>
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "Scripts/UI/Widgets/TabContent.h"
#include "engine/ui/UiText.h"

// One tab of a Tabs row: its titles, its selected and unselected looks, and the content it shows.
class TabButton : public QLMonoBehaviour {
public:
    std::string tabButtonName;
    engine::Ref<TabContent> content;
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::SceneObject> unSelected;
    std::vector<engine::Ref<engine::UiText>> buttonTitles;
    TypeSound tabSound = TypeSound::None;
    // Set by the owner (Tabs binds it to selecting this tab).
    std::function<void()> onClick;

    // Every title shows tabButtonName.
    virtual void Init();
    // The button's click.
    void OnClick();
    virtual void SetSelected(bool isSelected, bool isInstant);
    // Shows or hides the button and its content.
    void SetEnable(bool enable);

    static void Describe(engine::Fields<TabButton>& f);
};
