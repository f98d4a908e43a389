/*
 * Drains a satiety value over time and, on request, takes the pet through one meal: GoToEat sends
 * it to the bowl, arrival calls Eating, and EatingRoutine waits for food, plays the meal and
 * refills satiety. The walk, the wait and the clearing share one bowl reference, which SetBowl can
 * replace between them. GoToEat turns the collider off and the bubble on, and both stay that way
 * until EatingRoutine reaches the steps that reverse them.
 */
#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"

#include <algorithm>

#include "Scripts/Audio/AudioAssistant.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"
#include "Scripts/Gameplay/Interact/Human/MindBubble.h"
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestManager.h"
#include "Scripts/UI/Panels/PopupBreakAdsReward.h"
#include "Scripts/UI/Panels/PopupPetFeederOffer.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {
GameData* Data() {
    GameManager* gm = GameManager::TryInstance();
    return gm ? &gm->data : nullptr;
}
constexpr const char* kCapybaraId = "capybara";
}  // namespace

void PetEatingController::Init(PetBowl* bowl) {
    _petBowl = bowl;
    if (BasicPet* p = pet.Get()) p->InteractCheckSource.Add(this, &PetEatingController::NotHungry);
    ResetSatiety();
}

void PetEatingController::ResetSatiety() {
    _satiety = MaxSatiety;
    // A new rate is drawn at each refill: with the default 0.2 to 0.4 a second, 100 lasts between
    // 500 and 250 seconds.
    _hungerRate = engine::Random::Global().Range(minHungerRate, maxHungerRate);
}

void PetEatingController::SetBowl(PetBowl* bowl) { _petBowl = bowl; }

void PetEatingController::OnUpdate() {
    // The last step may go slightly below zero, which is why IsHungry tests for zero or less;
    // after that the value stays put.
    if (_satiety > 0) _satiety -= _hungerRate * engine::Time::DeltaTime();
}

void PetEatingController::ShowBubble(bool shown) {
    MindBubble* bubble = mindBubble.Get();
    if (!bubble) return;
    if (shown) bubble->SetIcon(foodSprite);
    bubble->Object().SetActive(shown);
}

void PetEatingController::GoToEat() {
    if (BasicPet* p = pet.Get()) {
        if (PetAnimation* anim = p->petAnimation.Get()) anim->EndAction();
    }
    MoveToBowl();
    if (engine::Collider* c = col.Get()) c->SetEnabled(false);
    ShowBubble(true);
    // Only the quest is decided from here on; the walk and the bubble are already under way, so
    // returning early does not cancel the meal.
    PetBowl* bowl = _petBowl.Get();
    // The feeder that waits to be refilled offers no quest.
    if (bowl && bowl->IsAutomatic() && !bowl->IsFilled()) return;
    GameData* data = Data();
    BasicPet* p = pet.Get();
    if (!data || !p || !fillFoodQuest) return;
    const auto& done = data->user.completedFeedPetQuests;
    if (std::find(done.begin(), done.end(), p->petType) != done.end()) return;
    if (QuestManager* quests = QuestManager::Instance()) quests->AddQuest(fillFoodQuest, false);
}

void PetEatingController::MoveToBowl() {
    BasicPet* p = pet.Get();
    PetBowl* bowl = _petBowl.Get();
    if (!p || !p->QLAgent) return;
    if (!bowl) return;
    p->QLAgent->SetAgentEnable(true);
    // Holding a Ref rather than this lets the arrival do nothing when the controller no longer
    // exists.
    p->QLAgent->GoTo(bowl->StandTransform().Position(), [self = engine::Ref<PetEatingController>(this)] {
        if (PetEatingController* c = self.Get()) c->Eating();
    });
}

void PetEatingController::Eating() {
    BasicPet* p = pet.Get();
    PetBowl* bowl = _petBowl.Get();
    if (p && p->QLAgent) {
        p->QLAgent->SetAgentEnable(false);
        if (bowl) p->QLAgent->LookAt(bowl->ContentTransform());
    }
    // Arriving again restarts the meal, so two routines never clear the bowl and count the same
    // meal twice.
    engine::StopRoutine(_eatingRoutine);
    _eatingRoutine = engine::StartRoutine(this, EatingRoutine());
}

engine::Routine PetEatingController::EatingRoutine() {
    BasicPet* p = pet.Get();
    PetAnimation* anim = p ? p->petAnimation.Get() : nullptr;
    PetBowl* first = _petBowl.Get();
    if (first && !first->IsFilled() && anim) anim->Action(waitForFoodAnim, false);
    // The bowl is looked up on each poll, so one bound through SetBowl during the wait counts too;
    // with no bowl the wait goes on.
    auto filled = [self = engine::Ref<PetEatingController>(this)] {
        const PetEatingController* c = self.Get();
        const PetBowl* b = c ? c->_petBowl.Get() : nullptr;
        return b && b->IsFilled();
    };
    co_await engine::WaitUntil(filled);
    ShowBubble(false);
    if (anim) anim->Action(eatingAnim, false);
    co_await engine::Wait(kEatingSeconds);
    ResetSatiety();
    if (anim) anim->EndAction();
    if (p && p->QLAgent) p->QLAgent->SetAgentEnable(true);
    if (PetBowl* bowl = _petBowl.Get()) bowl->GetCleared({});
    if (engine::Collider* c = col.Get()) c->SetEnabled(true);
    if (p && (p->petType == PetType::Dog || p->petType == PetType::Cat)) {
        // Counted before onEat runs, so its listeners see a total that includes this meal.
        if (GameData* data = Data()) data->breakAdsData.petEatCount += 1;
    }
    onEat.Invoke();
}

void PetEatingController::OnFeedQuestComplete() {
    GameData* data = Data();
    BasicPet* p = pet.Get();
    if (!data || !p) return;
    auto& done = data->user.completedFeedPetQuests;
    // The search keeps a kind from being added twice; GoToEat looks in the same list to stop
    // offering the quest.
    if (std::find(done.begin(), done.end(), p->petType) == done.end()) done.push_back(p->petType);
}

void PetEatingController::TrySpecialOffer() {
    GameData* data = Data();
    if (!data || data->breakAdsData.petEatCount < kMealsForOffer) return;
    // The count restarts before the feeder check, so it also goes from 2 back to 0 for a player
    // who already has the feeder.
    data->breakAdsData.petEatCount = 0;
    InventoryData& inventory = data->user.inventoryData;
    if (inventory.isAutomaticPetFeederUnlocked) return;
    if (inventory.IsPetUnlocked(kCapybaraId)) {
        PopupPetFeederOffer::Show();
        return;
    }
    // The callback captures nothing and fetches the data again when it runs. Announcing the
    // capybara on the hub is what reaches its house, through an enabled PetUnlockListener set to
    // that kind.
    PopupBreakAdsSpecial::Show(SpecialOfferType::FeaderCombo, [] {
        GameData* d = Data();
        if (!d) return;
        d->user.inventoryData.isAutomaticPetFeederUnlocked = true;
        if (EventGlobalManager* hub = EventGlobalManager::Instance()) {
            hub->onGetAutomaticPetFeeder.Invoke();
            hub->onUnlockPet.Invoke(PetType::Capybara);
        }
        AudioAssistant::Shot(TypeSound::Unlock);
    });
}

void PetEatingController::Describe(engine::Fields<PetEatingController>& f) {
    f("minHungerRate", &PetEatingController::minHungerRate)("maxHungerRate", &PetEatingController::maxHungerRate);
    f("pet", &PetEatingController::pet)("col", &PetEatingController::col);
    f("mindBubble", &PetEatingController::mindBubble)("foodSprite", &PetEatingController::foodSprite);
    f("eatingAnim", &PetEatingController::eatingAnim)("waitForFoodAnim", &PetEatingController::waitForFoodAnim);
    f("fillFoodQuest", &PetEatingController::fillFoodQuest)("onEat", &PetEatingController::onEat);
    f.Method("OnFeedQuestComplete", &PetEatingController::OnFeedQuestComplete);
    f.Method("TrySpecialOffer", &PetEatingController::TrySpecialOffer);
}

ENGINE_REGISTER(PetEatingController);
