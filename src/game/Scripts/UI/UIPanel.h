#pragma once
#include <vector>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "Scripts/Audio/TypeSound.h"
#include "Scripts/UI/Animation/PanelAnim.h"
#include "Scripts/UI/UiPanelType.h"
#include "engine/core/Connection.h"
#include "engine/core/Relay.h"
#include "engine/ui/UiCanvas.h"

class GUIManager;

// The base of every screen and popup. A panel class derives from UIPanelOf, which names its type
// once and gives it GetId and a static Show that asks GUIManager::NewPanel for it and then runs its
// appear step (the base OnAppear, then its own Init); it listens to relays in RegisterEvent (with
// ListenWhileOpen, nothing to undo in UnregisterEvent), and is closed by Close.
class UIPanel : public QLMonoBehaviour {
public:
    engine::Ref<GUIManager> gui;
    // Cleared when the panel disappears; nothing sets it, so every show initialises the panel.
    bool isInited = false;
    engine::Ref<engine::UiCanvas> root;
    TypeSound openSound = TypeSound::OpenPopup;
    TypeSound closeSound = TypeSound::ClosePopup;
    // Plays the entrance as the panel appears and the exit as it disappears; optional.
    engine::Ref<PanelAnim> panelAnimator;
    // A popup the player answers: the back button (Esc) closes it, and it frees a captured mouse
    // cursor as it opens. Off for the notices, banners and covers that close themselves.
    bool closeOnBack = true;

    virtual UiPanelType GetId() { return UiPanelType::None; }
    // Starts the entrance, subscribes and plays the open sound.
    virtual void OnAppear();
    // Starts the exit, unsubscribes (UnregisterEvent, then every ListenWhileOpen listener), plays
    // the close sound and clears isInited.
    virtual void OnDisappear();
    // Disappears, hides (at once, or when the animator's exit ends), leaves the manager's lists and
    // offers the next queued popup. A panel that is not open is left alone.
    virtual void Close();
    // Deactivates the panel's object, nothing else.
    virtual void Hide();
    virtual void RegisterEvent() {}
    virtual void UnregisterEvent() {}

    // Shown by the manager and not closed since.
    bool IsOpen() const { return _isOpen; }

    // Listens to the relay with a method of this panel until it disappears; for RegisterEvent.
    // Safe when the relay (the hub at the end of the run) goes first.
    template <class T, class... Args>
    void ListenWhileOpen(engine::Relay<Args...>& relay, void (T::*method)(Args...)) {
        if (T* self = dynamic_cast<T*>(this)) {
            if (engine::Connection c = relay.Connect(self, method)) _openListeners.push_back(std::move(c));
        }
    }

    void OnCreate() override;
    static void Describe(engine::Fields<UIPanel>& f);

private:
    friend class GUIManager;
    bool _isOpen = false;
    std::vector<engine::Connection> _openListeners;
};
