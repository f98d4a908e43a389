#pragma once
#include "engine/core/Enum.h"

// The game's named one-shot sounds. The numbers are stored in content and never change.
ENGINE_ENUM(TypeSound, int, None = -1, Button = 0, OpenPopup = 1, ClosePopup = 2, PickItem = 3, ThrowItem = 4,
            Impact = 5, Drink = 6, OpenDoor = 7, CloseDoor = 8, OpenFridge = 9, ToasterDone = 10,
            FireExtinguisher = 11, PlaceBaby = 12, BallTap = 13, ChangeClothes = 14, ButtonClick = 15,
            CrackEgg = 16, TomatoSquish = 17, Ding = 18, QuestComplete = 19, PlaceItem = 20, KickBall = 21,
            BabyGrow = 22, RewardSpawn = 23, StarCollect = 24, StepComplete = 25, BasketballSound = 26,
            PillowPuff = 27, CeramicBreak = 28, ToiletPaper = 29, GoodsDelivered = 30, MicrowaveOpen = 1000,
            MicrowaveClose = 1001, SkinOffer = 1002, ToiletFlush = 1003, DartArrowHit = 1004, ChewBread = 1005,
            DigSoil = 1006, PlantSeed = 1007, Harvest = 1008, Purchase = 1009, VacuumSuck = 1010,
            EarnMoney = 1011, Unlock = 1012, GameButton = 1013, Cat = 1014, Cow = 1015, Dog = 1016, Pig = 1017,
            WinGamePad = 1018, UseThermometer = 1019, CameraShot = 1020, ClaimProgressReward = 1021,
            TapMusicNote = 1022)
