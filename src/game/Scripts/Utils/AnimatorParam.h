/*
 * Gives animator parameter names fixed integer ids, so that code passes a constant instead of a
 * string and a misspelt constant fails to compile.
 */
#pragma once
#include "engine/core/Hash.h"

// Ids of the animator parameters the code sets, hashed once from their names.
struct AnimatorParam {
    // The id comes from the quoted text, not from the constant's name: renaming the constant
    // changes nothing, while changing the text, even in case, makes a different parameter. Being
    // constexpr, it is worked out at compile time.
    static constexpr int IsMoving = engine::HashName("IsMoving");
    static constexpr int PickRightHand = engine::HashName("PickRightHand");
    // The ids are plain ints and do not tell a parameter's type, so the caller must pick the
    // setter that fits.
    static constexpr int HandPickIndex = engine::HashName("HandPickIndex");
    static constexpr int PickTwoHand = engine::HashName("PickTwoHand");
    static constexpr int Release = engine::HashName("Release");
    static constexpr int Awake = engine::HashName("Awake");
    static constexpr int Sleep = engine::HashName("Sleep");
    static constexpr int Smile = engine::HashName("Smile");
    static constexpr int HoldBasketball = engine::HashName("HoldBasketball");
    static constexpr int IsRiding = engine::HashName("IsRiding");
    static constexpr int HarvestRightHand = engine::HashName("HarvestRightHand");
    static constexpr int HarvestTwoHand = engine::HashName("HarvestTwoHand");
    // Distinct from HandPickIndex above; the compiler cannot notice if the two are swapped.
    static constexpr int HarvestPickIndex = engine::HashName("HarvestPickIndex");
    static constexpr int MoveIndex = engine::HashName("MoveIndex");
    static constexpr int Open = engine::HashName("Open");
    static constexpr int IsFever = engine::HashName("IsFever");
    static constexpr int Appear = engine::HashName("Appear");
    static constexpr int Die = engine::HashName("Die");
    static constexpr int Speed = engine::HashName("Speed");
    static constexpr int IsAngry = engine::HashName("IsAngry");
    static constexpr int Hit = engine::HashName("Hit");
    static constexpr int IdleIndex = engine::HashName("IdleIndex");
};
