#pragma once
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "QuorlinSDK/Scripts/Singleton.h"
#include "Scripts/UI/UIPanel.h"
#include "Scripts/UI/UiPanelType.h"
#include "engine/core/Connection.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScaler.h"
#include "engine/ui/UiText.h"

namespace engine {
class InputAction;
}
class Indicator;
class UILoading;
class UIIndicatorManager;

// Makes every panel from its template on first use and keeps it for the run, on the layer its
// type's name picks; keeps the current screen on a stack, the open popups in a list (top last)
// and deferred popup openers in a queue; owns the loading overlay and the indicator canvases.
class GUIManager : public Singleton<GUIManager> {
public:
    engine::Ref<engine::UiCanvas> layerLoading;
    engine::Ref<engine::UiCanvas> layerNotify;
    engine::Ref<engine::UiCanvas> layerPopup;
    engine::Ref<engine::UiCanvas> layerScreen;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::UiCanvas> root;
    engine::Ref<engine::UiScaler> rootCanvasScaler;
    engine::Ref<engine::UiCanvas> targetIndicatorCanvas;
    engine::Ref<engine::UiCanvas> uiIndicatorCanvas;
    engine::SceneObject* fadeOverlay = nullptr;
    engine::Ref<UILoading> loadingUi;
    engine::Ref<engine::UiRect> rootRect;
    // The UI pointer's manager, on the UI-indicator canvas.
    engine::Ref<::UIIndicatorManager> uiIndicatorManager;
    // The back button (Esc on a desktop), heard while the manager is enabled.
    engine::InputAction* backInput = nullptr;

    // The sorting order of the UI-indicator canvas, normally and while a tutorial target is lit.
    static constexpr int kUiIndicatorOrder = 15;
    static constexpr int kTutUiIndicatorOrder = 17;

    // Once, from start-up: binds the camera and follows scene loads with the overlay.
    void Init();
    // The panel of that type, made if needed, on top of its layer and active; null (logged) for a
    // type without a layer or without a template.
    UIPanel* NewPanel(UiPanelType id);
    UIPanel* GetPanel(UiPanelType id) const;
    // The same by the panel's class, whose kType names its type (see UIPanelOf).
    template <class T>
    T* NewPanel() {
        return dynamic_cast<T*>(NewPanel(T::kType));
    }
    template <class T>
    T* GetPanel() const {
        return dynamic_cast<T*>(GetPanel(T::kType));
    }
    // Shows the panel of class T: NewPanel, then its appear step, OnAppear with these arguments.
    // Null when it cannot be shown.
    template <class T, class... A>
    static T* Show(A&&... args) {
        GUIManager* gui = Instance();
        T* panel = gui ? gui->NewPanel<T>() : nullptr;
        if (panel) panel->OnAppear(std::forward<A>(args)...);
        return panel;
    }
    // The last template in the UI config with that type, or null.
    UIPanel* GetTemplate(UiPanelType id) const;
    engine::UiCanvas* GetRootByType(PanelType type) const;
    UIPanel* GetCurrentScreen() const;
    UIPanel* GetTopPopup() const;
    const std::vector<engine::Ref<UIPanel>>& ShowingPopups() const { return _showingPopups; }
    const std::vector<engine::Ref<UIPanel>>& ScreenStack() const { return _screenStack; }
    void Dismiss(UIPanel* panel);
    void DismissTopPopup();
    void DismissPanelById(UiPanelType id);
    void GoBackLastScreen();
    // The phone's back button: frees a captured mouse cursor, then closes the top popup the
    // player answers (closeOnBack); with none open it opens the settings over the HUD or the title
    // screen.
    void HandleBack();
    // A popup the player answers is open.
    bool HasPopupToAnswer() const;
    void AddPopupQueue(std::function<void()> callback);
    // With no popup open, runs queued openers in order until one shows a popup or none is left.
    void CheckPopupQueue();
    int QueuedPopups() const { return static_cast<int>(_queuePopup.size()); }
    void StartLoading();
    void FinishLoading();
    void ReloadCamera();
    void ShowGui();
    void HideGui();
    void ToggleIndicatorCanvases(bool on);
    void ToggleTargetIndicatorCanvas(bool on);
    void SetTargetIndicatorOverrideSorting(bool on);
    void ToggleFadeOverlay(bool on);
    ::UIIndicatorManager* GetUIIndicatorManager() const { return uiIndicatorManager.Get(); }
    // Lights the first world-target indicator for the tutorial: the rest of the screen dims and
    // the UI pointer points at it until it is tapped. Nothing without an indicator on screen.
    void ShowTutTargetIndicator();
    void OnClickTutTargetIndicator();
    void HideTutTargetIndicator();
    // The indicator lit for the tutorial, or null.
    Indicator* TutIndicator() const;

    // Counts a number label from old to new on the fixed step: about half the way in 0.3 s, then
    // the final value.
    static engine::Routine TextAnim(engine::Ref<engine::UiText> label, int64_t oldValue, int64_t newValue);
    // Fills an image from old to new over one second of fixed steps.
    static engine::Routine ProgressAnim(engine::Ref<engine::UiImage> image, float oldValue, float newValue);

    void OnCreate() override;
    void OnEnable() override;
    static void Describe(engine::Fields<GUIManager>& f);

private:
    void Prune();

    // The scene-load relays, heard from Init until the manager goes.
    std::array<engine::Connection, 3> _loadListeners;
    std::map<UiPanelType, engine::Ref<UIPanel>> _initiedPanels;
    std::deque<std::function<void()>> _queuePopup;
    bool _runningPopupQueue = false;
    std::vector<engine::Ref<UIPanel>> _showingNotifications;
    std::vector<engine::Ref<UIPanel>> _showingPopups;
    // The top is the back.
    std::vector<engine::Ref<UIPanel>> _screenStack;
    engine::Ref<Indicator> _tutIndicator;
};
