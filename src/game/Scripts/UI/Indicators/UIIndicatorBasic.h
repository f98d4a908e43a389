#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"

// A badge a popup switches on and off on one of its elements, made from its template under the
// element the first time it shows.
class UIIndicatorBasic : public QLMonoBehaviour {
public:
    engine::SceneObject* indicatorTemplate = nullptr;

    void ShowIndicator();
    void HideIndicator();
    bool IsShow() const { return _isShow; }

    static void Describe(engine::Fields<UIIndicatorBasic>& f);

private:
    bool _isShow = false;
    engine::Ref<engine::SceneObject> _indicator;
};
