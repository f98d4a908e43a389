/*
 * Runs the shared life of a panel: appearing plays the entrance, subscribes and sounds, and
 * closing reverses this before the manager is told. The open flag guards Close, so a repeated call
 * does nothing.
 */
#include "Scripts/UI/UIPanel.h"

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/UI/GUIManager.h"
#include "engine/content/Fields.h"

void UIPanel::OnCreate() {
    if (GUIManager::HasInstance()) gui = GUIManager::Instance();
    if (panelAnimator) panelAnimator->Setup(this);
}

void UIPanel::OnAppear() {
    if (panelAnimator) {
        // Set up again if the animator is not currently aimed at this panel.
        if (panelAnimator->Target() != this) panelAnimator->Setup(this);
        panelAnimator->StartAnimIn();
    }
    RegisterEvent();
    AudioAssistant::Shot(openSound);
}

void UIPanel::OnDisappear() {
    if (panelAnimator) panelAnimator->StartAnimOut();
    UnregisterEvent();
    _openListeners.clear();
    AudioAssistant::Shot(closeSound);
    isInited = false;
}

void UIPanel::Close() {
    if (!_isOpen) return;
    // Cleared before OnDisappear, so a Close called from within it returns at once.
    _isOpen = false;
    OnDisappear();
    // With an exit that hides later, the object must stay active for the animation to be seen.
    if (!panelAnimator || !panelAnimator->ExitHidesLater()) Hide();
    GUIManager* manager = gui ? gui.Get() : GUIManager::TryInstance();
    if (!manager) return;
    manager->Dismiss(this);
    manager->CheckPopupQueue();
}

void UIPanel::Hide() { Object().SetActive(false); }

void UIPanel::Describe(engine::Fields<UIPanel>& f) {
    f("root", &UIPanel::root)("openSound", &UIPanel::openSound)("closeSound", &UIPanel::closeSound);
    f("panelAnimator", &UIPanel::panelAnimator)("closeOnBack", &UIPanel::closeOnBack);
    f.Method("Close", &UIPanel::Close);
}

ENGINE_REGISTER(UIPanel);
