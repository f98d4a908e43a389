/*
 * Works out which components can complete a quest step, for the inspector and for checks over
 * whole levels. The constructor scans the loaded scenes once and records every scene call as a
 * hop, along with the components that declare steps they finish in code. CompletersOf then
 * searches the hops backwards from a step's Done. StepsOf applies that to each step of the given
 * levels, and Uncompletable picks out the steps with no result. The data is a snapshot, so calls
 * or objects that change later need a new QuestStepWiring.
 */
#include "Scripts/Quests/QuestStepWiring.h"

#include <algorithm>
#include <map>

#include "Scripts/Config/PickableItemConfig.h"
#include "Scripts/Gameplay/Interact/PickItemListener.h"
#include "Scripts/Gameplay/Interact/QuestItem.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Quests/IQuestStepCompleter.h"
#include "Scripts/Quests/QuestConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/DebugViews.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"

namespace {

std::string TypeName(const engine::Object& o) {
    const engine::TypeInfo* type = engine::TypeRegistry::Instance().OfObject(o);
    return type ? type->name : "?";
}

// The item a component waits on, in its own terms.
std::string ItemOf(const engine::Component& c) {
    // A quest spot with no required item falls through and ends with an empty text, which Text()
    // then leaves out.
    if (const auto* spot = dynamic_cast<const QuestItem*>(&c); spot && spot->requiredItem) {
        return "carrying " + spot->requiredItem->itemId;
    }
    if (const auto* listener = dynamic_cast<const PickItemListener*>(&c); listener && listener->pickableItemConfig) {
        return "picking " + listener->pickableItemConfig->itemId;
    }
    return {};
}

}  // namespace

// With an item it reads like "Table: QuestItem.onInteract -> Done, carrying cup"; without one it
// ends after Done.
std::string StepCompleter::Text() const { return objectName + ": " + route + (item.empty() ? "" : ", " + item); }

std::string LevelStepWiring::Name() const {
    return (level ? level->name : "?") + " / " + (quest ? quest->name : "?") + " / " + (step ? step->name : "?");
}

QuestStepWiring::QuestStepWiring() {
    engine::Runtime* rt = engine::Runtime::TryCurrent();
    // Without a runtime both lists stay empty, so every step would be reported as having no
    // completer.
    if (!rt) return;
    for (engine::Scene* scene : rt->Scenes().AllScenes()) {
        for (const auto& root : scene->Roots()) Scan(*root);
    }
}

// Walks depth first, an object's components before its children; this order later decides the
// order of the completers.
void QuestStepWiring::Scan(const engine::SceneObject& obj) {
    for (const auto& c : obj.Components()) {
        // Checked before the type lookup, so a completer is recorded even when its type is not
        // registered.
        if (const auto* completer = dynamic_cast<const IQuestStepCompleter*>(c.get())) {
            inCode_.push_back({c.get(), completer->StepsItCompletes()});
        }
        const engine::TypeInfo* type = engine::TypeRegistry::Instance().OfObject(*c);
        if (!type || !type->fromObject) continue;
        // The field readers take an untyped pointer, so the component is first converted to the
        // address its own type expects.
        const void* self = type->fromObject(c.get());
        for (const engine::FieldInfo& field : type->fields) {
            if (!field.calls) continue;
            for (const engine::SceneCallInfo& call : field.calls(self))
                hops_.push_back({c.get(), field.name, call.target, call.method});
        }
    }
    for (const auto& child : obj.Children()) Scan(*child);
}

std::vector<StepCompleter> QuestStepWiring::CompletersOf(const QuestStepConfig* step) const {
    if (!step) return {};
    // The route from each (component, event) that completes the step, found from the step back.
    using Key = std::pair<const engine::Component*, std::string>;
    // The map holds one route per component and event, while found keeps the order of discovery
    // and serves as the search queue.
    std::map<Key, std::string> routes;
    std::vector<Key> found;
    const auto add = [&](const Hop& hop, std::string route) {
        const Key key{hop.from, hop.event};
        // The first route found stays, which is one with the fewest calls. Skipping known keys
        // also ends the search when events call each other in a circle.
        if (routes.contains(key)) return;
        routes.emplace(key, std::move(route));
        found.push_back(key);
    };
    for (const Hop& hop : hops_) {
        // The match is by method name, so renaming Done in the registered type would make these
        // routes disappear.
        if (hop.target == step && hop.method && hop.method->name == "Done") {
            add(hop, TypeName(*hop.from) + "." + hop.event + " -> Done");
        }
    }
    // Calls to a method that raises an event already known to complete the step, until no more.
    for (size_t next = 0; next < found.size(); ++next) {
        // Copied rather than referenced, because add appends to found and may move its elements.
        const Key raised = found[next];
        for (const Hop& hop : hops_) {
            if (hop.target != raised.first || !hop.method) continue;
            const auto& raises = hop.method->raises;
            // If Lever.onPull calls Door.Open, Open raises onOpen and Door.onOpen calls Done, the
            // known key is (Door, onOpen) and the new route reads "Lever.onPull -> Door.Open ->
            // Door.onOpen -> Done".
            if (std::find(raises.begin(), raises.end(), raised.second) == raises.end()) continue;
            add(hop, TypeName(*hop.from) + "." + hop.event + " -> " + TypeName(*raised.first) + "." + hop.method->name +
                         " -> " + routes.at(raised));
        }
    }

    std::vector<StepCompleter> out;
    const auto completer = [](const engine::Component& c, std::string route) {
        StepCompleter s;
        s.object = &c.Object();
        s.objectName = c.Object().name;
        s.route = std::move(route);
        s.item = ItemOf(c);
        return s;
    };
    // In scene order: the order the hops were read in.
    for (const Hop& hop : hops_) {
        const Key key{hop.from, hop.event};
        auto it = routes.find(key);
        if (it == routes.end()) continue;
        out.push_back(completer(*hop.from, it->second));
        // Erasing the route lists an event once, even when it makes several calls and so has
        // several hops.
        routes.erase(it);
    }
    // These come after all event routes, and a component that completes the step both ways is
    // listed twice.
    for (const InCode& code : inCode_) {
        if (std::find(code.steps.begin(), code.steps.end(), step) != code.steps.end()) {
            out.push_back(completer(*code.component, TypeName(*code.component) + " (in its code)"));
        }
    }
    return out;
}

std::vector<LevelStepWiring> QuestStepWiring::StepsOf(const std::vector<LevelConfig*>& levels) const {
    std::vector<LevelStepWiring> out;
    for (const LevelConfig* level : levels) {
        if (!level) continue;
        for (const LevelQuestConfig* entry : level->quests) {
            const QuestConfig* quest = entry ? entry->mainQuest : nullptr;
            if (!quest) continue;
            for (const QuestStepData& data : quest->steps) {
                if (!data.stepConfig) continue;
                // A step used by several quests or levels gets an entry for each use, so a report
                // can name every place affected.
                out.push_back({level, quest, data.stepConfig, CompletersOf(data.stepConfig)});
            }
        }
    }
    return out;
}

std::vector<std::string> QuestStepWiring::Uncompletable(const std::vector<LevelStepWiring>& steps) {
    std::vector<std::string> out;
    for (const LevelStepWiring& s : steps) {
        if (s.completers.empty()) out.push_back(s.Name() + ": nothing completes it");
    }
    return out;
}

namespace {

// The step must not be null; both callers check it first.
void StepRows(const QuestStepWiring& wiring, const QuestStepConfig* step, int depth,
              std::vector<engine::DebugRow>& rows) {
    rows.push_back({depth, "step " + step->name + (step->IsDone() ? " (done)" : "")});
    const std::vector<StepCompleter> completers = wiring.CompletersOf(step);
    if (completers.empty()) rows.push_back({depth + 1, "nothing completes it"});
    for (const StepCompleter& c : completers) rows.push_back({depth + 1, c.Text()});
}

// The inspector's lines: the level in play with its quests, their rewards and, under each step,
// what completes it; a quest spot's own step the same way.
const bool kRowsAdded =
    (engine::DebugViews::AddRows([](const engine::Component& c, std::vector<engine::DebugRow>& rows) {
         // Returning true tells that the component was handled here, and the final false that it
         // is neither a level manager nor a quest spot with a step.
         if (const auto* levels = dynamic_cast<const LevelManager*>(&c)) {
             const LevelConfig* level = levels->CurrentLevelConfig();
             rows.push_back({0, "level " + (level ? level->name : std::string("none"))});
             if (!level) return true;
             // Built once for the whole level, since each construction scans all loaded scenes.
             const QuestStepWiring wiring;
             for (const LevelQuestConfig* entry : level->quests) {
                 const QuestConfig* quest = entry ? entry->mainQuest : nullptr;
                 if (!quest) continue;
                 rows.push_back({1, "quest " + quest->name + ": " + std::to_string(quest->MoneyReward) + " money" +
                                        (quest->IsCompleted() ? " (completed)" : "")});
                 for (const QuestStepData& data : quest->steps) {
                     if (data.stepConfig) StepRows(wiring, data.stepConfig, 2, rows);
                 }
             }
             return true;
         }
         if (const auto* spot = dynamic_cast<const QuestItem*>(&c); spot && spot->step) {
             StepRows(QuestStepWiring(), spot->step, 0, rows);
             return true;
         }
         return false;
     }),
     true);

}  // namespace
