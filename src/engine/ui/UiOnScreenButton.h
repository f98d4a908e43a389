#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// An on-screen button that drives an input control: 1 while pressed, 0 when lifted, so the
// actions bound to the control see a press. Needs a raycast target on its object.
class UiOnScreenButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string controlPath;

    void SendValueToControl(float value);
    void OnPointerDown(PointerEvent& e) override;
    void OnPointerUp(PointerEvent& e) override;
    void OnDisable() override;
    static void Describe(Fields<UiOnScreenButton>& f);

private:
    bool held_ = false;
};

}  // namespace engine
