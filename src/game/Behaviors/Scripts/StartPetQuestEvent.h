#pragma once
#include <functional>

#include "Scripts/Data/PetType.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetQuestType.h"
#include "engine/graph/GraphEvents.h"
#include "engine/graph/GraphValue.h"

// The graph event that gives a pet's graph a quest: a message of a pet kind and a quest kind, sent
// on the running game's graph events under kName, so a graph's own send-event node reaches the
// same listeners.
class StartPetQuestEvent {
public:
    static constexpr const char* kName = "StartPetQuestEvent";
    using Handler = std::function<void(PetType, PetQuestType)>;

    // Calls every registered handler with the pair.
    static void SendEventMessage(PetType pet, PetQuestType quest);
    // The message from two graph values: the first read as a pet kind, the second as a quest kind;
    // a value of another type counts as 0 (None).
    static void SendEventMessage(const engine::GraphValue& pet, const engine::GraphValue& quest);
    // Adds a handler; returns its key for UnregisterListener. An empty handler is none: nothing is
    // added and the key is 0.
    static int RegisterListener(Handler handler);
    static void UnregisterListener(int key);
    static int ListenerCount();

    // The pair as graph values, and back (another type, or a missing value, reads as 0).
    static engine::GraphEvents::Message Message(PetType pet, PetQuestType quest);
    static PetType PetOf(const engine::GraphEvents::Message& message);
    static PetQuestType QuestOf(const engine::GraphEvents::Message& message);
};
