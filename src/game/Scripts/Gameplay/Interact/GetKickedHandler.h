#pragma once
#include "engine/scene/Component.h"

class IKickable;

// Links a collider's object to the kickable object a kick of it goes to (a ball's mesh to the ball).
class GetKickedHandler : public engine::Component {
public:
    engine::Ref<IKickable> Kickable;

    static void Describe(engine::Fields<GetKickedHandler>& f);
};
