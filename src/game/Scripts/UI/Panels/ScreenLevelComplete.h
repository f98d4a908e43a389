#pragma once
#include "Scripts/UI/UIPanelOf.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiGroup.h"

// The cover that ends a level: it fades in over 1 s (announcing the finished level and raising
// onLevelComplete as it opens), then reloads the gameplay scene behind itself, so the next level
// starts with everything back in its place, and fades out over 1 s; the next level starts as
// the fade-out ends. It lives on the manager's canvases, across the reload.
class ScreenLevelComplete : public UIPanelOf<ScreenLevelComplete, UiPanelType::ScreenLevelComplete> {
public:
    static constexpr float kFadeSeconds = 1;
    // The pause after the load before the fade-out.
    static constexpr float kSettleSeconds = 0.5f;

    // The whole cover's alpha.
    engine::Ref<engine::UiGroup> canvasGroup;

    void OnAppear() override;
    void Init();
    // Starts the reload; runs when the fade-in ends.
    void LoadNextLevel();

    static void Describe(engine::Fields<ScreenLevelComplete>& f);

private:
    engine::Routine ReloadScene();
    engine::RoutineHandle _reload{};
};
