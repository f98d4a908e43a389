/*
 * Carries the debug shortcuts, or removes them, depending on a compile-time switch. In a build
 * without the tools OnCreate destroys the button and its panel, and the shortcuts compile to empty
 * bodies. In a build with them, each shortcut first asks Usable, which also refuses once the
 * button has been removed.
 */
#include "Scripts/UI/Widgets/TestButton.h"

#include "Scripts/GameManager.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/GUIManager.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Panels/PopupChooseRole.h"
#include "engine/content/Fields.h"

#ifndef HEARTH_DEBUG_TOOLS
// Off unless the build defines it, so a build has to ask for the tools.
#define HEARTH_DEBUG_TOOLS 0
#endif

bool TestButton::BuildHasDebugTools() { return HEARTH_DEBUG_TOOLS != 0; }

void TestButton::OnCreate() {
    if (!BuildHasDebugTools()) RemoveForRelease();
}

void TestButton::RemoveForRelease() {
    // Set before the destroy calls, so Usable refuses from here on, whenever the objects really
    // go.
    _removed = true;
    if (testPanel) engine::Destroy(testPanel.Get());
    engine::Destroy(&Object());
}

// Without the debug tools the shortcuts' bodies are not even compiled in.
#if HEARTH_DEBUG_TOOLS
void TestButton::TogglePanel() {
    if (Usable() && testPanel) testPanel->SetActive(!testPanel->ActiveSelf());
}

void TestButton::OpenChooseRole() {
    if (Usable()) PopupChooseRole::Show();
}

void TestButton::ToggleIndicators() {
    if (!Usable() || !GUIManager::HasInstance()) return;
    TargetIndicatorManager* world = TargetIndicatorManager::TryInstance();
    engine::UiGroup* group = world ? world->MainCanvasGroup.Get() : nullptr;
    // Only the world group decides the direction: alpha 0 turns both layers on, while 1 or 0.5
    // turns both off. Without a group the result is off.
    const bool on = group && group->alpha <= 0;
    if (group) group->alpha = on ? 1.0f : 0.0f;
    GUIManager::Instance()->ToggleIndicatorCanvases(on);
}

void TestButton::CompleteFocusQuest() {
    if (!Usable()) return;
    QuestManager* quests = QuestManager::Instance();
    QuestConfig* focus = quests ? quests->FocusQuest() : nullptr;
    if (!focus) return;
    // The quest is looked up once and kept, so both calls act on the same one even if completing
    // it moves the focus.
    quests->CompleteQuest(focus);
    quests->RemoveCompletedQuest(focus);
}

void TestButton::AddStars() {
    if (Usable() && Gm()) Gm()->AddStar(starsToAdd, "Test");
}
#else
// Describe takes the address of each shortcut in every build, so empty definitions must exist here
// for the program to link.
void TestButton::TogglePanel() {}
void TestButton::OpenChooseRole() {}
void TestButton::ToggleIndicators() {}
void TestButton::CompleteFocusQuest() {}
void TestButton::AddStars() {}
#endif

void TestButton::Describe(engine::Fields<TestButton>& f) {
    f("testPanel", &TestButton::testPanel)("starsToAdd", &TestButton::starsToAdd);
    f.Method("TogglePanel", &TestButton::TogglePanel)
        .Method("OpenChooseRole", &TestButton::OpenChooseRole);
    f.Method("ToggleIndicators", &TestButton::ToggleIndicators)
        .Method("CompleteFocusQuest", &TestButton::CompleteFocusQuest);
    f.Method("AddStars", &TestButton::AddStars);
}

ENGINE_REGISTER(TestButton);
