#pragma once
#include <string>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

// A cell of the language list: its language's own name, and its background and mark show
// whether it is the language in use.
class ChooseLanguageButton : public QLMonoBehaviour {
public:
    static constexpr float kSelectPause = 0.2f;

    engine::Ref<engine::UiImage> bg;
    std::string selectedBg;
    std::string unselectedBg;
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::UiText> title;
    // The locale this cell selects ("en", "de").
    std::string locale;
    engine::Ref<engine::UiButton> button;

    bool IsSelected() const;
    void UpdateVisual();
    // The cell's button: makes its language current and stores it; the button takes no second
    // press until the change is made.
    void SelectLocale();

    static void Describe(engine::Fields<ChooseLanguageButton>& f);

private:
    engine::Routine Select();
    engine::RoutineHandle _select{};
};
