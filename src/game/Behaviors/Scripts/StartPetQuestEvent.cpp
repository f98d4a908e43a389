/*
 * Packs a pet kind and a quest kind into a two-value graph message, and unpacks it with a type
 * check on each value. The order is fixed, pet at 0 and quest at 1, and both directions rely on
 * it.
 */
#include "Behaviors/Scripts/StartPetQuestEvent.h"

namespace {
template <class E>
E Read(const engine::GraphEvents::Message& message, size_t index) {
    // The type is compared before loading; a message holding just a pet kind still gives that
    // kind, with quest 0.
    if (index >= message.size() || !(message[index].type == engine::GraphTraits<E>::Type())) return static_cast<E>(0);
    return engine::GraphTraits<E>::Load(message[index]);
}

template <class E>
engine::GraphValue Value(E e) {
    engine::GraphValue v;
    v.type = engine::GraphTraits<E>::Type();
    engine::GraphTraits<E>::Store(v, e);
    return v;
}
}  // namespace

engine::GraphEvents::Message StartPetQuestEvent::Message(PetType pet, PetQuestType quest) {
    return {Value(pet), Value(quest)};
}

PetType StartPetQuestEvent::PetOf(const engine::GraphEvents::Message& message) { return Read<PetType>(message, 0); }

PetQuestType StartPetQuestEvent::QuestOf(const engine::GraphEvents::Message& message) {
    return Read<PetQuestType>(message, 1);
}

void StartPetQuestEvent::SendEventMessage(PetType pet, PetQuestType quest) {
    engine::GraphEvents::Get().Send(kName, Message(pet, quest));
}

void StartPetQuestEvent::SendEventMessage(const engine::GraphValue& pet, const engine::GraphValue& quest) {
    // Reading the values back through the checked accessors turns a wrong type into 0 before
    // anything is sent.
    const engine::GraphEvents::Message given{pet, quest};
    SendEventMessage(PetOf(given), QuestOf(given));
}

int StartPetQuestEvent::RegisterListener(Handler handler) {
    if (!handler) return 0;
    return engine::GraphEvents::Get().Listen(kName, [handler = std::move(handler)](const auto& message) {
        handler(PetOf(message), QuestOf(message));
    });
}

void StartPetQuestEvent::UnregisterListener(int key) {
    // Key 0 stands for no registration, so the result of registering an empty handler can be
    // passed here.
    if (key != 0) engine::GraphEvents::Get().Unlisten(key);
}

int StartPetQuestEvent::ListenerCount() { return engine::GraphEvents::Get().Listeners(kName); }
