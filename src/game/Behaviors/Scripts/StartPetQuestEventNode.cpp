/*
 * Listens for a pet quest message while the node is active, then hands over to its optional child.
 * The listener only stores the values and sets a flag; Update acts on that flag, so the child
 * starts from the node's own tick and not from inside the sender's call. An untimed wait sleeps
 * until woken, while a timed one keeps running to watch the clock.
 */
#include "Behaviors/Scripts/StartPetQuestEventNode.h"

#include "Behaviors/Scripts/StartPetQuestEvent.h"
#include "Scripts/Data/PetType.h"
#include "Scripts/Gameplay/Interact/BasicPet/PetQuestType.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/graph/NodeRegistry.h"
#include "engine/runtime/Runtime.h"

namespace {
// The message's two kinds may be the types of graph variables.
const bool kKindsRegistered = (engine::RegisterGraphEnum(engine::EnumTableFor<PetType>()),
                               engine::RegisterGraphEnum(engine::EnumTableFor<PetQuestType>()), true);

// Writes the value only into a variable of its own type.
void Store(const engine::AnyLink& link, const engine::GraphValue& value) {
    // An unbound link has no current value and is skipped in the same way as one of another type.
    const engine::GraphValue* current = link.Value();
    if (current && current->type == value.type) link.Set(value);
}
}  // namespace

// The listener captures this, so it must be gone before the node is.
StartPetQuestEventNode::~StartPetQuestEventNode() { Unlisten(); }

engine::NodeStatus StartPetQuestEventNode::Start() {
    heard_ = false;
    childStarted_ = false;
    // Drops a registration left from an earlier run, whose key would otherwise be overwritten and
    // lost.
    Unlisten();
    key_ = StartPetQuestEvent::RegisterListener([this](PetType pet, PetQuestType quest) {
        // The first message wins; later ones before the next tick do not overwrite it.
        if (heard_) return;
        const engine::GraphEvents::Message message = StartPetQuestEvent::Message(pet, quest);
        Store(PetTypeLink, message[0]);
        Store(QuestLink, message[1]);
        heard_ = true;
        // Only the untimed wait returned Waiting and needs waking.
        if (!Timed()) Wake();
    });
    if (!Timed()) return engine::NodeStatus::Waiting;
    // A range takes precedence over timeout: at game time 100, a range of [2, 5] puts the deadline
    // between 102 and 105.
    until_ = engine::Time::GameTime() + (range ? engine::Random::Global().Range(range->x, range->y) : timeout);
    return engine::NodeStatus::Running;
}

engine::NodeStatus StartPetQuestEventNode::Update() {
    if (childStarted_) {
        const engine::NodeStatus child = ChildStatus(0);
        return Finished(child) ? child : engine::NodeStatus::Waiting;
    }
    // Checked before the deadline, so a message heard just before time ran out still counts.
    if (heard_) {
        // The wait is over, so messages sent while the child runs are not heard.
        Unlisten();
        if (Children().empty()) return engine::NodeStatus::Success;
        childStarted_ = true;
        return Settle(StartChild(0));
    }
    if (Timed() && engine::Time::GameTime() >= until_) {
        Unlisten();
        return engine::NodeStatus::Failure;
    }
    return Timed() ? engine::NodeStatus::Running : engine::NodeStatus::Waiting;
}

void StartPetQuestEventNode::End() { Unlisten(); }

void StartPetQuestEventNode::Unlisten() {
    if (key_ == 0) return;
    // The game's graph events go with its runtime; nothing is left to remove from after it.
    if (engine::Runtime* rt = engine::Runtime::TryCurrent(); rt && rt->FindSystem<engine::GraphEvents>()) {
        StartPetQuestEvent::UnregisterListener(key_);
    }
    key_ = 0;
}

std::string StartPetQuestEventNode::Verify(const engine::BehaviourGraph&) const {
    if (timeout < 0) return "\"timeout\" cannot be negative";
    // Equal ends are allowed and give a fixed wait.
    if (range && (range->x < 0 || range->y < range->x)) return "\"range\" is [min, max] with 0 <= min <= max";
    return {};
}

void StartPetQuestEventNode::Describe(engine::Fields<StartPetQuestEventNode>& f) {
    f("timeout", &StartPetQuestEventNode::timeout)("range", &StartPetQuestEventNode::range);
}

ENGINE_REGISTER_NODE(StartPetQuestEventNode, {.id = "ff6f0c1eaf3af85835697f805c00fd44",
                                              .displayName = "On Start Pet Quest",
                                              .story = "On a pet quest store [PetType] [Quest]",
                                              .category = "Events/Pet",
                                              .description = "Waits for a StartPetQuestEvent message and goes on from here",
                                              .minChildren = 0,
                                              .maxChildren = 1});
