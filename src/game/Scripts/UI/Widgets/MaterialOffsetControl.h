#pragma once
#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Math.h"

// An offset kept on an object for the author; nothing reads it yet.
class MaterialOffsetControl : public QLMonoBehaviour {
public:
    engine::Vec2 offset{0, 0};

    static void Describe(engine::Fields<MaterialOffsetControl>& f);
};
