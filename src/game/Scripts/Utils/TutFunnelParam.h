/*
 * Holds the step ids as string constants, with no logic of its own. Read as numbers they rise down
 * the list with uneven gaps, but as text they do not sort that way: "100" comes before "20".
 */
#pragma once

// Ids of the tutorial-funnel steps reported to analytics, each once per save.
struct TutFunnelParam {
    static constexpr const char* LoadToGameplay = "10";
    static constexpr const char* LoadAOA = "20";
    // This id and the next fall between the tens, after 20 and before 30.
    static constexpr const char* FirstRotate = "21";
    static constexpr const char* FirstMove = "22";
    static constexpr const char* FocusBaby = "30";
    static constexpr const char* PickBabyFromCradle = "40";
    static constexpr const char* ShowBanner = "50";
    static constexpr const char* PutBabyInChangingTable = "60";
    static constexpr const char* PopupRewardDiaper = "70";
    static constexpr const char* PickUpBabyFromChangingTable = "100";
    static constexpr const char* PutBabyInHighChair = "110";
    static constexpr const char* PopupRewardCoffee = "120";
    static constexpr const char* TakeCoffeeCup = "130";
    static constexpr const char* FillCoffee = "140";
    static constexpr const char* DrinkCoffee = "150";
    static constexpr const char* ShowLevelComplete = "160";
    static constexpr const char* NextLevel = "170";
};
