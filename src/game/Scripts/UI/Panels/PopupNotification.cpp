/*
 * Sets the text and schedules the close in unscaled time, so the toast also goes away while game
 * time is stopped.
 */
#include "Scripts/UI/Panels/PopupNotification.h"

#include "engine/content/Fields.h"
#include "engine/tween/Tweens.h"

void PopupNotification::OnAppear(const std::string& message, float duration) {
    UIPanel::OnAppear();
    if (txtMessage) txtMessage->SetText(message);
    // Drops the close still pending from the last show; otherwise a 2 s toast shown again after
    // 1.5 s would vanish 0.5 s later.
    engine::Tweens::KillById(kTweenId);
    engine::Ref<PopupNotification> self = this;
    engine::Tweens::DelayedCall(duration,
                                [self] {
                                    if (self) self->Close();
                                })
        .SetUpdate(engine::TweenUpdate::UnscaledTime)
        .SetId(kTweenId);
}

void PopupNotification::Describe(engine::Fields<PopupNotification>& f) {
    f.Inherit<UIPanel>();
    f("txtMessage", &PopupNotification::txtMessage);
}

ENGINE_REGISTER(PopupNotification);
