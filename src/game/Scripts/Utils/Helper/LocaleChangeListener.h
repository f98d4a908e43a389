#pragma once
#include "engine/content/SceneEvent.h"
#include "engine/scene/Component.h"

// Raises its event when enabled and on every change of the language.
class LocaleChangeListener : public engine::Component {
public:
    engine::SceneEvent<> onLocaleChanged;

    void OnEnable() override;
    static void Describe(engine::Fields<LocaleChangeListener>& f);

private:
    void HandleLocaleChanged() { onLocaleChanged.Invoke(); }
};
