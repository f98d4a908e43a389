#pragma once
#include "engine/core/Enum.h"

// Every panel of the game; the value is the panel's id and its name picks its layer.
ENGINE_ENUM(UiPanelType, int, None = 0, MainScreen = 1, PopupSetting = 2, PopupRate = 3, PopupTutorial = 4,
            PopupNoInternet = 5, PopupNotification = 6, PlayScreen = 7, DemoPopup = 8, DemoBottomPopup = 9,
            DemoSidePopup = 10, ScreenDemoShop = 11, PopupOnlineReward = 12, PopupOfflineReward = 13,
            PopupChestRoom = 14, PopupDailyReward = 15, PopupLeaderboard = 16, PopupConsent = 17,
            PopupInterAdsNotif = 18, PopupOnlineShopping = 19, ScreenLevelComplete = 20, PopupChangeClothes = 21,
            PopupTelevision = 22, PopupLivestream = 23, PopupTeaching = 24, PopupBreakAds = 25,
            PopupQuestStepReward = 26, PopupFadeTransition = 27, PopupQuestComplete = 28, PopupBabyGrow = 29,
            PopupChooseRole = 30, PopupUnlockPet = 31, PopupTeaBreak = 32, PopupDartGame = 33,
            PopupEnergyCooldown = 34, PopupBasicMiniGame = 35, PopupHideAndSeek = 36, PopupBabyGame = 37,
            PopupDishOffer = 39, PopupCustomizeInterior = 40, PopupPreviewItem = 41, PopupOutOfDartTurns = 42,
            PopupDartGameResult = 43, PopupCustomizeItem = 44, PopupLevelProgress = 45, PopupSelfie = 46,
            PopupSelfieUpload = 47, PopupPetFeederOffer = 48, PopupFade = 49, PopupSandDiggingUpgrade = 50,
            PopupReloadNerfGun = 51, PopupPianoMiniGame = 52, PopupSelectLanguage = 53, PopupPrankNeighbor = 54,
            PopupShootingMiniGame = 55, PopupShootingMiniGameResult = 56, PopupOutOfShootingTurns = 57,
            PopupBreakAdsFurniture = 58, PopupShootingMiniGameTutorial = 59, PopupShootingMiniGameQuit = 60,
            PopupBreakAdsSpecial = 61, SdkPlaceHolder = 62)

// The layer a panel is drawn on.
ENGINE_ENUM(PanelType, int, None = 0, Screen = 1, Popup = 2, Notification = 3, Loading = 4)
