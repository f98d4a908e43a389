#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// The debug panel's opener: a button that shows or hides a panel of shortcuts for trying the game
// (open popups, switch the indicators off, finish the focus quest, add stars). It exists only in
// builds with the debug tools (HEARTH_DEBUG_TOOLS): in any other build it removes itself and its
// panel when created, and its shortcuts do nothing.
class TestButton : public QLMonoBehaviour {
public:
    engine::Ref<engine::SceneObject> testPanel;
    int starsToAdd = 10;

    // Whether this build carries the debug tools.
    static bool BuildHasDebugTools();
    // Takes the button and its panel away for good (what a build without the tools does).
    void RemoveForRelease();
    bool IsRemoved() const { return _removed; }

    void TogglePanel();
    void OpenChooseRole();
    // Both indicator layers back on when the world indicators are fully transparent, else off.
    void ToggleIndicators();
    // Completes the focus quest and takes it off the list.
    void CompleteFocusQuest();
    void AddStars();

    void OnCreate() override;
    static void Describe(engine::Fields<TestButton>& f);

private:
    bool Usable() const { return BuildHasDebugTools() && !_removed; }

    bool _removed = false;
};
