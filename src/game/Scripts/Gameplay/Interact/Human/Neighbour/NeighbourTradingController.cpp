/*
 * Runs a trade from the wish to her leaving. A start draws the offer, then sets the spot up at
 * once or walks there first and sets it up on arrival. GetFlower, the long wait running out or a
 * cancel closes the trade, the first two by way of OnDoneAction. The two routine handles are
 * shared by all of these steps, and StopRoutines empties both before a new wait is stored, so at
 * most one wait is live at a time.
 */
#include "Scripts/Gameplay/Interact/Human/Neighbour/NeighbourTradingController.h"

#include "Scripts/Gameplay/Animation/NeighbourAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Garden/PlantHatchProduct.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"

NpcActionPoint* NeighbourTradingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->NeighbourTradingPoint.Get() : nullptr;
}

BubbleType NeighbourTradingController::BubbleFor(PlantType plant) {
    BubbleType bubble = BubbleType::None;
    // The match goes by enumerator name, so renaming a plant or a bubble alone turns that wish
    // into the coffee cup. A parse that succeeds with None is turned away too, as None is no icon
    // to show.
    if (engine::EnumParse(engine::EnumName(plant), bubble) && bubble != BubbleType::None) return bubble;
    return BubbleType::Coffee;
}

void NeighbourTradingController::OnStartSituation(PlantType plantType) {
    // Set before the start, since a neighbour who already trades gets her bubble within that same
    // call.
    WantingPlant = plantType;
    OnStartAction();
}

void NeighbourTradingController::OnStartAction() {
    NeighbourInteractController::OnStartAction();
    WaitForTrading();
}

void NeighbourTradingController::WaitForTrading() {
    // The upper bound is excluded, so the draw gives 0 (Chicken) or 1 (Cake); a third offer would
    // need a 3 here. The draw comes before the walk, and the arrival reads it.
    _tradingItem = static_cast<TradingItem>(engine::Random::Global().Range(0, 2));
    Neighbour* n = neighbour.Get();
    if (!n) return;
    if (n->CurrentBehaviorAction() == NeighbourAction::Trading) {
        WaitForTradingInstant();
    } else {
        GoToInteractPoint();
    }
}

void NeighbourTradingController::OnReachDestination() {
    NeighbourInteractController::OnReachDestination();
    WaitForTradingInstant();
    if (Neighbour* n = neighbour.Get()) n->SetInteractAction(NeighbourAction::Trading);
}

void NeighbourTradingController::WaitForTradingInstant() {
    Neighbour* n = neighbour.Get();
    if (!n) return;
    n->DisableGraphBehavior();
    if (NpcActionPoint* point = InteractPoint()) PlaceAtMainPoint(*point);
    if (NeighbourAnimation* animation = n->neighbourAnimation.Get()) animation->HoldBasket();
    ShowBasket(true);
    for (const auto& [item, model] : tradingItems) {
        if (engine::SceneObject* obj = model.Get()) obj->SetActive(item == _tradingItem);
    }
    SetActiveInteractableCollider(true);
    // Clears the short leaving wait as well as the long one: a trade set up again 1 s after a
    // payment would otherwise be ended 0.5 s later.
    StopRoutines();
    _tradingCrt = engine::StartRoutine(this, Waiting());
    if (NpcBubbleController* bubble = n->BubbleController.Get()) bubble->ShowBubble(BubbleFor(WantingPlant));
}

engine::Routine NeighbourTradingController::Waiting() {
    co_await Yielders::Get(kWaitSeconds);
    // Emptied first because OnDoneAction calls StopRoutines, which would otherwise be handed this
    // very routine while it still has the basket to hide.
    _tradingCrt = {};
    OnDoneAction();
    ShowBasket(false);
}

void NeighbourTradingController::GetFlower(PlantHatchProduct* product, InteractData* interactData) {
    if (!product) return;
    // Without interaction data the plant is taken from the player instance, if there is one. With
    // no player at all the trade still pays and closes.
    Player* player = interactData ? interactData->GetPlayer() : Player::TryInstance();
    if (PlayerInteract* hands = player ? player->Interact.Get() : nullptr) hands->ForceReleaseOnHandItem(true);
    // The spot closes at once: one plant, one payment.
    SetActiveInteractableCollider(false);
    GetReward();
    onCompleteTrading.Invoke();
    // A plant given at 59 s lets her leave at 60.5 s; with the long wait left running, she would
    // be sent off at 60 s.
    StopRoutines();
    _completeCrt = engine::StartRoutine(this, Leaving());
    ShowBasket(false);
    Neighbour* n = neighbour.Get();
    if (NeighbourAnimation* animation = n ? n->neighbourAnimation.Get() : nullptr) animation->EndAction();
}

engine::Routine NeighbourTradingController::Leaving() {
    co_await Yielders::Get(kLeaveSeconds);
    _completeCrt = {};
    OnDoneAction();
}

void NeighbourTradingController::OnCancelAction() {
    NeighbourInteractController::OnCancelAction();
    StopRoutines();
    ClearBubble();
    ShowBasket(false);
}

void NeighbourTradingController::OnDoneAction() {
    // An end that comes from elsewhere may find a wait still running; stopped here, it cannot end
    // the activity a second time.
    StopRoutines();
    NeighbourInteractController::OnDoneAction();
    ClearBubble();
    // The basket pose does not end by itself.
    Neighbour* n = neighbour.Get();
    if (NeighbourAnimation* animation = n ? n->neighbourAnimation.Get() : nullptr) animation->EndAction();
}

void NeighbourTradingController::ClearBubble() {
    Neighbour* n = neighbour.Get();
    if (NpcBubbleController* bubble = n ? n->BubbleController.Get() : nullptr) bubble->HideBubble();
}

void NeighbourTradingController::ShowBasket(bool shown) {
    if (engine::SceneObject* obj = basket.Get()) obj->SetActive(shown);
}

void NeighbourTradingController::StopRoutines() {
    engine::StopRoutine(_tradingCrt);
    engine::StopRoutine(_completeCrt);
    _tradingCrt = {};
    _completeCrt = {};
}

void NeighbourTradingController::OnCreate() {
    NeighbourInteractController::OnCreate();
    // Its values may name objects made after this one, filled in only once all are made.
    tradingItems.OnAfterDeserialize();
}

void NeighbourTradingController::Describe(engine::Fields<NeighbourTradingController>& f) {
    f.Inherit<NeighbourInteractController>();
    f("onCompleteTrading", &NeighbourTradingController::onCompleteTrading);
    f("basket", &NeighbourTradingController::basket)("tradingItems", &NeighbourTradingController::tradingItems);
    f("WantingPlant", &NeighbourTradingController::WantingPlant);
}

ENGINE_REGISTER(NeighbourTradingController);
