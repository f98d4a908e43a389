#pragma once
#include "Scripts/Data/PlantType.h"
#include "Scripts/Gameplay/Interact/Human/BubbleType.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourInteractController.h"
#include "Scripts/Gameplay/Interact/Human/Neighbour/TradingItem.h"
#include "engine/content/SceneEvent.h"
#include "engine/routine/Routine.h"

class InteractData;
class PlantHatchProduct;

// The neighbour woman's trade: she waits at her trading spot with a basket (a chicken or a cake)
// and wishes for one kind of plant from the player's garden. The right plant pays 10 money and a
// star and she leaves 1.5 s later; without a trade she leaves after 60 s. A trade, its end and a
// cancel each stop every routine the trade runs, so an old wait never ends a later activity.
class NeighbourTradingController : public NeighbourInteractController {
public:
    static constexpr float kWaitSeconds = 60;
    static constexpr float kLeaveSeconds = 1.5f;

    engine::SceneEvent<> onCompleteTrading;
    engine::Ref<engine::SceneObject> basket;
    // The model shown in the basket for each offer.
    SerializedDictionary<TradingItem, engine::Ref<engine::SceneObject>> tradingItems;
    PlantType WantingPlant = PlantType::None;

    TradingItem CurrentTradingItem() const { return _tradingItem; }
    // Whether she waits for a plant now (until a trade, the end or a cancel).
    bool IsWaiting() const { return engine::IsRoutineRunning(_tradingCrt); }

    std::string InteractName() const override { return "NeighbourTrading"; }
    NpcActionPoint* InteractPoint() override;
    // Sets the wish, then starts.
    void OnStartSituation(PlantType plantType);
    void OnStartAction() override;
    // Draws the offer; sets up at once when she already trades, else walks to the spot.
    void WaitForTrading();
    // At the spot with the basket shown, the spot usable, the 60 s wait and the wish's bubble.
    void WaitForTradingInstant();
    void OnReachDestination() override;
    // Takes the right plant out of the hands, pays, and ends the trade 1.5 s later.
    void GetFlower(PlantHatchProduct* product, InteractData* interactData);
    // Spot, routines, bubble and basket off; the canceller takes her over.
    void OnCancelAction() override;
    // The activity's end, her routines stopped, the hold pose ended and the bubble hidden.
    void OnDoneAction() override;
    void ClearBubble();

    // The bubble of a wish: the one named like the plant, the coffee cup when none is.
    static BubbleType BubbleFor(PlantType plant);

    void OnCreate() override;
    static void Describe(engine::Fields<NeighbourTradingController>& f);

private:
    engine::Routine Waiting();
    engine::Routine Leaving();
    void ShowBasket(bool shown);
    void StopRoutines();

    TradingItem _tradingItem = TradingItem::Chicken;
    engine::RoutineHandle _tradingCrt;
    engine::RoutineHandle _completeCrt;
};
