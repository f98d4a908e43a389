#pragma once
#include "engine/core/Enum.h"

// The enumerations of the interaction contract; content and saves hold their numbers.

// How an item sits in the hands: picks the hand container, the pick gesture and the carry rig.
ENGINE_ENUM(CarryType, int, RightHandLoose = 0, TwoHand = 1, RightHold = 2, RightHandTight = 3, FireExtinguish = 4,
            TwoHandHold = 5, HoldBasketball = 6, TwoHandRide = 7, NerfGun = 8)
// How the focused object is marked.
ENGINE_ENUM(HighlightInteract, int, None = 0, Default = 1, Warning = 2, Flicker = 3)
// Which harvest gesture the player plays.
ENGINE_ENUM(HarvestProductCarryType, int, RightHand = 0, TwoHand = 1)
// What the thermometer reads.
ENGINE_ENUM(ThermalStatus, int, NormalItem = 0, InFridgeItem = 1, WarmUpItem = 2, NormalHuman = 3, FeverHuman = 4,
            Pet = 5, FireSpot = 6)
ENGINE_ENUM(EatType, int, Eat = 0, Drink = 1)
// Which of the hands' inputs asks an object for its own use (`IInteractable::TryUse`), named after
// the hands' operations: the secondary use asks the carried item, the focus action the focused one.
ENGINE_ENUM(InteractUse, int, UseSecondary = 0, FocusItemAction = 1)
// Whom a cooked dish is for.
ENGINE_ENUM(DishServeTarget, int, Table = 0, Sister = 1, Father = 2)
