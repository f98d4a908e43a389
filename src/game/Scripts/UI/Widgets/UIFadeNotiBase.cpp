/*
 * Plays a notice and reports its end to the caller once.
 */
#include "Scripts/UI/Widgets/UIFadeNotiBase.h"

#include <utility>

#include "engine/content/Fields.h"

void UIFadeNotiBase::Show(std::function<void(UIFadeNotiBase*)> onComplete) {
    // Stored before onShow is raised, so a listener that calls Complete at once still finds it.
    _onComplete = std::move(onComplete);
    onShow.Invoke();
}

void UIFadeNotiBase::Complete() {
    // Emptied before the call, so a second Complete does nothing, and a callback that shows the
    // notice again keeps its new callback.
    auto done = std::exchange(_onComplete, nullptr);
    if (done) done(this);
}

void UIFadeNotiBase::Describe(engine::Fields<UIFadeNotiBase>& f) {
    f("onShow", &UIFadeNotiBase::onShow);
    f.Method("Complete", &UIFadeNotiBase::Complete);
}
