#pragma once
#include "engine/core/Enum.h"

// The named places of the first-person camera: where it sits for the piano, a tap, a chair.
ENGINE_ENUM(VCamLocation, int, None = -1, Default = 0, Seat = 1, TableSeat = 2, WashingFaucetBathroom = 3,
            WashingFaucetKitchen = 4, WaterFaucet = 5, SisterReading = 6, PianoSeat = 7, ToyMotoSeat = 8,
            PettingDog = 9, GetLiquidCoffee = 10, GetWaterForCup = 11)
