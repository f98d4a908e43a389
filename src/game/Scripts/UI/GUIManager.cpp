/*
 * NewPanel is the hub: it finds or copies a panel, files it in _showingPopups,
 * _showingNotifications or _screenStack, then raises and activates it, leaving the appear step to
 * the caller. The Dismiss methods take panels out of those lists, and GoBackLastScreen and
 * HandleBack read them to pick what to close or show next. A list entry turns empty when its panel
 * is destroyed, so Prune runs before code that relies on the last entry or on a list being empty.
 * The rest ties the overlay and camera to scene loads, switches canvases, lights the tutorial
 * target and animates labels and fills.
 */
#include "Scripts/UI/GUIManager.h"

#include <algorithm>
#include <cmath>

#include "QuorlinSDK/Scripts/Utilities/Utils.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/UI/Indicators/Indicator.h"
#include "Scripts/UI/Indicators/TargetIndicatorManager.h"
#include "Scripts/UI/Indicators/UIIndicatorManager.h"
#include "Scripts/UI/Panels/PopupSetting.h"
#include "Scripts/UI/UILoading.h"
#include "Scripts/Utils/GameHelper.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/World.h"
#include "engine/ui/ScreenCamera.h"

namespace {
// Matches by pointer identity and erases every match, keeping the order of the rest. A null item
// would match the empty references.
template <class T>
void Remove(std::vector<engine::Ref<T>>& list, const T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; }),
               list.end());
}

template <class T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ref<T>& r) { return r.Get() == item; });
}

void DestroyChildrenOf(engine::UiCanvas* canvas) {
    if (canvas) Utils::DestroyChildren(&canvas->Object());
}
}  // namespace

void GUIManager::OnCreate() {
    Singleton<GUIManager>::OnCreate();
    // Panels authored into the scene never survive: every panel comes from its template.
    for (auto& [type, panel] : _initiedPanels) {
        if (panel) panel->Hide();
    }
    // The loading layer is not emptied, so what the scene placed on it stays.
    DestroyChildrenOf(layerScreen.Get());
    DestroyChildrenOf(layerPopup.Get());
    DestroyChildrenOf(layerNotify.Get());
}

void GUIManager::OnEnable() {
    if (backInput) ListenWhileEnabled(backInput->performed, &GUIManager::HandleBack);
}

// OnFinishLoadScene gets two listeners: one hides the overlay, the other looks for a camera again,
// since the old one may have gone with its scene.
void GUIManager::Init() {
    ReloadCamera();
    if (uiIndicatorManager) uiIndicatorManager->HideIndicator();
    if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
        _loadListeners[0] = hub->OnStartLoadScene.Connect(this, &GUIManager::StartLoading);
        _loadListeners[1] = hub->OnFinishLoadScene.Connect(this, &GUIManager::FinishLoading);
        _loadListeners[2] = hub->OnFinishLoadScene.Connect(this, &GUIManager::ReloadCamera);
    }
}

UIPanel* GUIManager::GetTemplate(UiPanelType id) const {
    ConfigManager* cfg = ConfigManager::TryInstance();
    if (!cfg || !cfg->uiConfig) return nullptr;
    UIPanel* found = nullptr;
    // There is no early exit, so when two entries share a type the later one wins.
    for (engine::SceneObject* obj : cfg->uiConfig->panelInstances) {
        UIPanel* panel = obj ? obj->GetComponent<UIPanel>() : nullptr;
        if (panel && panel->GetId() == id) found = panel;
    }
    return found;
}

engine::UiCanvas* GUIManager::GetRootByType(PanelType type) const {
    switch (type) {
        case PanelType::Screen:
            return layerScreen.Get();
        case PanelType::Popup:
            return layerPopup.Get();
        case PanelType::Notification:
            return layerNotify.Get();
        case PanelType::Loading:
            return layerLoading.Get();
        // A null canvas makes NewPanel log and give up instead of creating a panel without a
        // parent.
        default:
            return nullptr;
    }
}

// Reuses the stored panel of this type or copies its template, then moves it to the top of its
// list. It does not call OnAppear: Show and GoBackLastScreen do that afterwards.
UIPanel* GUIManager::NewPanel(UiPanelType id) {
    Prune();
    // The layer comes from the enum value's name, so renaming a UiPanelType value can move its
    // panel to another layer.
    const PanelType layer = GameHelper::GetPanelType(engine::EnumName(id));
    // A destroyed panel also reads as null here, so it is copied afresh and its map entry
    // overwritten below.
    UIPanel* panel = GetPanel(id);
    if (!panel) {
        engine::UiCanvas* canvas = GetRootByType(layer);
        UIPanel* prototype = GetTemplate(id);
        if (!canvas || !prototype) {
            engine::Log::Error("[GUIManager] cannot show " + engine::EnumName(id) +
                               (canvas ? ": no template in the UI config" : ": the type has no layer"));
            return nullptr;
        }
        panel = engine::Instantiate(prototype, &canvas->GetTransform());
        if (!panel) {
            engine::Log::Error("[GUIManager] the template of " + engine::EnumName(id) + " did not copy");
            return nullptr;
        }
        _initiedPanels[id] = panel;
    }

    if (layer == PanelType::Popup) {
        // Removing before appending moves a popup that is already listed to the top without
        // listing it twice. With [A, B], showing A again gives [B, A].
        Remove(_showingPopups, panel);
        _showingPopups.emplace_back(panel);
        // The player answers it with the pointer.
        if (panel->closeOnBack) engine::InputSystem::Get().SetCursorCaptured(false);
    } else if (layer == PanelType::Notification) {
        // A notification shown again keeps its place in the list; only its sibling order changes
        // below.
        if (!Contains(_showingNotifications, panel)) _showingNotifications.emplace_back(panel);
    } else {
        // Every remaining layer lands here, Loading included, and is treated as a screen. The
        // current screen is closed first, unless it has the same type or its object is already
        // inactive.
        UIPanel* current = GetCurrentScreen();
        if (current && current->GetId() != id && current->Object().ActiveSelf()) current->Close();
        // A screen is on the stack at most once, so going back cannot meet it twice. With [Main,
        // Play], showing Main gives [Play, Main].
        if (Contains(_screenStack, panel)) {
            Remove(_screenStack, panel);
        }
        _screenStack.emplace_back(panel);
    }

    // Being the last sibling puts the panel in front of the others on its canvas, to match its
    // place at the end of the list.
    panel->GetTransform().SetAsLastSibling();
    panel->Object().SetActive(true);
    panel->_isOpen = true;
    return panel;
}

UIPanel* GUIManager::GetPanel(UiPanelType id) const {
    auto it = _initiedPanels.find(id);
    return it == _initiedPanels.end() ? nullptr : it->second.Get();
}

// Skips entries whose panel was destroyed, so the result is right even without a Prune beforehand.
UIPanel* GUIManager::GetCurrentScreen() const {
    for (auto it = _screenStack.rbegin(); it != _screenStack.rend(); ++it) {
        if (*it) return it->Get();
    }
    return nullptr;
}

UIPanel* GUIManager::GetTopPopup() const {
    for (auto it = _showingPopups.rbegin(); it != _showingPopups.rend(); ++it) {
        if (*it) return it->Get();
    }
    return nullptr;
}

// Only forgets the panel and does not close it; the pointer is compared but not followed. A screen
// leaves the stack only from the top, while one further down keeps its place for GoBackLastScreen.
void GUIManager::Dismiss(UIPanel* panel) {
    if (!panel) return;
    Remove(_showingPopups, panel);
    Remove(_showingNotifications, panel);
    // Destroyed screens above the panel would otherwise hide that it is the top one.
    Prune();
    if (!_screenStack.empty() && _screenStack.back().Get() == panel) _screenStack.pop_back();
}

void GUIManager::DismissTopPopup() {
    if (UIPanel* top = GetTopPopup()) {
        top->Close();
        Dismiss(top);
    }
}

void GUIManager::DismissPanelById(UiPanelType id) {
    if (UIPanel* panel = GetPanel(id)) {
        panel->Close();
        Dismiss(panel);
    }
}

// Closes the top screen and shows the one below it, or MainScreen when none is left. With [Main,
// Play] Play is popped and closed, then Main is raised again through NewPanel and OnAppear.
void GUIManager::GoBackLastScreen() {
    Prune();
    if (!_screenStack.empty()) {
        // Prune has just dropped the empty entries, so the last one points to a live panel. It is
        // popped before Close so that GetCurrentScreen below finds the screen underneath.
        UIPanel* top = _screenStack.back().Get();
        _screenStack.pop_back();
        top->Close();
    }
    UIPanel* next = GetCurrentScreen();
    // The title screen is shown through its own appear step.
    const UiPanelType nextType =
        !next || next->GetId() == UiPanelType::MainScreen ? UiPanelType::MainScreen : next->GetId();
    if (UIPanel* shown = NewPanel(nextType)) shown->OnAppear();
}

// Popups without closeOnBack, or no longer open, are passed over. If no popup takes the press, it
// reaches the screen, where only PlayScreen and MainScreen respond.
void GUIManager::HandleBack() {
    engine::InputSystem::Get().SetCursorCaptured(false);
    Prune();
    for (auto it = _showingPopups.rbegin(); it != _showingPopups.rend(); ++it) {
        UIPanel* popup = it->Get();
        if (popup && popup->closeOnBack && popup->IsOpen()) {
            popup->Close();
            // Leaving at once keeps one press to one popup, and the iterator is not used after
            // Close, which may have changed the list.
            return;
        }
    }
    UIPanel* screen = GetCurrentScreen();
    const UiPanelType id = screen && screen->IsOpen() ? screen->GetId() : UiPanelType::None;
    if (id == UiPanelType::PlayScreen || id == UiPanelType::MainScreen) PopupSetting::Show();
}

// Uses the same test as HandleBack, so it is true exactly when a back press would close a popup.
// Being const it cannot prune, hence the check for empty references.
bool GUIManager::HasPopupToAnswer() const {
    return std::any_of(_showingPopups.begin(), _showingPopups.end(),
                       [](const engine::Ref<UIPanel>& p) { return p && p->closeOnBack && p->IsOpen(); });
}

void GUIManager::AddPopupQueue(std::function<void()> callback) {
    _queuePopup.push_back(std::move(callback));
    CheckPopupQueue();
}

// With A, B and C queued, if A shows nothing and B shows a popup, A and B run in one call and C
// stays queued.
void GUIManager::CheckPopupQueue() {
    // An opener queued by an opener is run by the loop below, not by a nested one.
    if (_runningPopupQueue) return;
    _runningPopupQueue = true;
    // An opener may decide not to show its popup; the next one then gets its turn, so the queue
    // never waits for a close that will not come.
    const engine::Ref<GUIManager> self = this;
    Prune();
    while (_showingPopups.empty() && !_queuePopup.empty()) {
        // The opener is taken off the queue before it runs, because it may itself call
        // AddPopupQueue and change the deque.
        std::function<void()> opener = std::move(_queuePopup.front());
        _queuePopup.pop_front();
        if (opener) opener();
        if (!self) return;
        Prune();
    }
    _runningPopupQueue = false;
}

void GUIManager::StartLoading() {
    if (!loadingUi) return;
    if (loadingUi->root) loadingUi->root->Object().SetActive(true);
    if (loadingUi->progressBar) loadingUi->progressBar->SetValue(0);
}

void GUIManager::FinishLoading() {
    if (loadingUi && loadingUi->root) loadingUi->root->Object().SetActive(false);
}

// A camera that is still alive is kept; Main is asked only when the reference is empty. The canvas
// gets null when the camera is not a ScreenCamera.
void GUIManager::ReloadCamera() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (root) root->worldCamera = dynamic_cast<engine::ScreenCamera*>(mainCamera.Get());
}

void GUIManager::ShowGui() {
    if (layerPopup) layerPopup->SetEnabled(true);
    if (layerScreen) layerScreen->SetEnabled(true);
}

// Switches only the popup and screen canvases. Notifications and the loading overlay stay visible,
// and panels keep their active state and list places, so ShowGui brings back the same view.
void GUIManager::HideGui() {
    if (layerPopup) layerPopup->SetEnabled(false);
    if (layerScreen) layerScreen->SetEnabled(false);
}

void GUIManager::ToggleIndicatorCanvases(bool on) {
    if (targetIndicatorCanvas) targetIndicatorCanvas->SetEnabled(on);
    if (uiIndicatorCanvas) uiIndicatorCanvas->SetEnabled(on);
}

void GUIManager::ToggleTargetIndicatorCanvas(bool on) {
    if (targetIndicatorCanvas) targetIndicatorCanvas->SetEnabled(on);
}

void GUIManager::SetTargetIndicatorOverrideSorting(bool on) {
    if (targetIndicatorCanvas) targetIndicatorCanvas->overrideSorting = on;
}

void GUIManager::ToggleFadeOverlay(bool on) {
    if (fadeOverlay) fadeOverlay->SetActive(on);
}

// Every check comes before the first visual change, so the screen is not dimmed when there is
// nothing to tap.
void GUIManager::ShowTutTargetIndicator() {
    TargetIndicatorManager* targets = TargetIndicatorManager::TryInstance();
    Indicator* first = nullptr;
    if (!targets || !targets->TryGetFirstIndicator(first) || !first) return;
    SetTargetIndicatorOverrideSorting(true);
    ToggleFadeOverlay(true);
    // Unhooks the indicator lit before, so a repeated call leaves one listener: on the new
    // indicator, or once on the same one.
    if (_tutIndicator && _tutIndicator->IndicatorButton) _tutIndicator->IndicatorButton->onClick.RemoveListener(this);
    _tutIndicator = first;
    if (uiIndicatorCanvas) uiIndicatorCanvas->sortingOrder = kTutUiIndicatorOrder;
    if (uiIndicatorManager) uiIndicatorManager->ShowIndicator(first->Object().GetComponent<engine::UiRect>());
    if (first->IndicatorButton)
        first->IndicatorButton->onClick.AddListener(this, [this] { OnClickTutTargetIndicator(); });
}

// HideTutTargetIndicator undoes only the visuals; the click listener and _tutIndicator are
// released here.
void GUIManager::OnClickTutTargetIndicator() {
    HideTutTargetIndicator();
    if (_tutIndicator && _tutIndicator->IndicatorButton) _tutIndicator->IndicatorButton->onClick.RemoveListener(this);
    _tutIndicator = nullptr;
}

void GUIManager::HideTutTargetIndicator() {
    SetTargetIndicatorOverrideSorting(false);
    ToggleFadeOverlay(false);
    if (uiIndicatorManager) uiIndicatorManager->HideIndicator();
    if (uiIndicatorCanvas) uiIndicatorCanvas->sortingOrder = kUiIndicatorOrder;
}

Indicator* GUIManager::TutIndicator() const { return _tutIndicator.Get(); }

engine::Routine GUIManager::TextAnim(engine::Ref<engine::UiText> label, int64_t oldValue, int64_t newValue) {
    const float dt = engine::Time::FixedDeltaTime();
    // The step covers half the distance over 0.3 s. From 0 to 3000 with a fixed step of 0.02 s it
    // is 100, so the label reaches about 1500 before it jumps to 3000.
    const double step = dt * (static_cast<double>(newValue - oldValue) / 0.3) * 0.5;
    // Steps of at most 1 are too small to count with, so the final value is set at once. From 0 to
    // 20 at 0.02 s the step is about 0.67.
    if (std::abs(step) <= 1) {
        if (label) label->SetText(Utils::ToFormatString(newValue));
        co_return;
    }
    float elapsed = 0;
    int64_t value = oldValue;
    while (true) {
        co_await engine::NextFixedStep{};
        // The label may have been destroyed during the wait, so it is tested again after each one.
        if (!label) co_return;
        elapsed += dt;
        // The cast drops the fraction, so 2.7 counts as 2; the final SetText makes up the
        // difference.
        value += static_cast<int64_t>(step);
        label->SetText(Utils::ToFormatString(value));
        if (elapsed >= 0.3f) {
            label->SetText(Utils::ToFormatString(newValue));
            co_return;
        }
    }
}

// Adds to the image's present fill, while oldValue only sets the step size, so the image should
// already stand at oldValue. From 0.2 to 0.7 at 0.02 s each step adds 0.01.
engine::Routine GUIManager::ProgressAnim(engine::Ref<engine::UiImage> image, float oldValue, float newValue) {
    const float dt = engine::Time::FixedDeltaTime();
    const float step = (newValue - oldValue) * dt;
    float elapsed = 0;
    while (true) {
        co_await engine::NextFixedStep{};
        if (!image) co_return;
        image->SetFillAmount(image->FillAmount() + step);
        elapsed += dt;
        // Summed float steps can end just under 1, and the tolerance avoids one more step past the
        // target.
        if (elapsed >= 1.0f - 1e-4f) {
            image->SetFillAmount(newValue);
            co_return;
        }
    }
}

// Keeps the order of the live entries, so the back is still the top. _initiedPanels is left alone
// because GetPanel returns null for a destroyed panel anyway.
void GUIManager::Prune() {
    auto dead = [](const engine::Ref<UIPanel>& r) { return !r; };
    _showingPopups.erase(std::remove_if(_showingPopups.begin(), _showingPopups.end(), dead), _showingPopups.end());
    _showingNotifications.erase(std::remove_if(_showingNotifications.begin(), _showingNotifications.end(), dead),
                                _showingNotifications.end());
    _screenStack.erase(std::remove_if(_screenStack.begin(), _screenStack.end(), dead), _screenStack.end());
}

// The lists, the popup queue and _tutIndicator are run-time state and are not described.
void GUIManager::Describe(engine::Fields<GUIManager>& f) {
    f("layerLoading", &GUIManager::layerLoading)("layerNotify", &GUIManager::layerNotify);
    f("layerPopup", &GUIManager::layerPopup)("layerScreen", &GUIManager::layerScreen);
    f("mainCamera", &GUIManager::mainCamera)("root", &GUIManager::root);
    f("rootCanvasScaler", &GUIManager::rootCanvasScaler)("targetIndicatorCanvas", &GUIManager::targetIndicatorCanvas);
    f("uiIndicatorCanvas", &GUIManager::uiIndicatorCanvas)("fadeOverlay", &GUIManager::fadeOverlay);
    f("loadingUi", &GUIManager::loadingUi)("rootRect", &GUIManager::rootRect);
    f("uiIndicatorManager", &GUIManager::uiIndicatorManager)("backInput", &GUIManager::backInput);
    f.Method("HandleBack", &GUIManager::HandleBack);
    f.Method("DismissTopPopup", &GUIManager::DismissTopPopup);
    f.Method("GoBackLastScreen", &GUIManager::GoBackLastScreen);
}

ENGINE_REGISTER(GUIManager);
