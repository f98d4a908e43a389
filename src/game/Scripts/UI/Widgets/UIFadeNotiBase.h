#pragma once
#include <functional>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/content/SceneEvent.h"
#include "engine/ui/UiRect.h"

// A notice that shows itself once and then reports back: `onShow` plays its look (normally an
// animation whose end calls Complete), and Complete hands the notice to whoever showed it.
class UIFadeNotiBase : public QLMonoBehaviour {
public:
    engine::SceneEvent<> onShow;

    // The rect that is placed where the notice appears.
    virtual engine::UiRect* MainContainer() = 0;
    // Keeps the callback and plays the notice.
    void Show(std::function<void(UIFadeNotiBase*)> onComplete);
    // Calls the kept callback once with this notice, then forgets it.
    void Complete();

    static void Describe(engine::Fields<UIFadeNotiBase>& f);

private:
    std::function<void(UIFadeNotiBase*)> _onComplete;
};
