/*
 * Checks the order in which components receive their lifecycle hooks, and how activation,
 * destruction, lookup, scene loading and reparenting affect them. Probe writes each hook to the
 * global g_log, and a test compares what Take returns with the expected list after each action or
 * frame. Hooks caused by activation arrive within the call, while Start, the updates and the
 * effects of Destroy need a Step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace engine;

namespace {

// Shared by all probes and outlives each test, so the fixture clears it before every one.
std::vector<std::string> g_log;

// Writes every hook it receives to g_log as "label:Hook".
class Probe : public Component {
public:
    std::string label;
    std::function<void(Probe&)> onUpdate;

    void OnCreate() override { g_log.push_back(label + ":Create"); }
    void OnEnable() override { g_log.push_back(label + ":Enable"); }
    void OnStart() override { g_log.push_back(label + ":Start"); }
    // Logs before running the callback, so hooks that the callback sets off are listed after this
    // Update.
    void OnUpdate() override {
        g_log.push_back(label + ":Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnLateUpdate() override { g_log.push_back(label + ":LateUpdate"); }
    void OnDisable() override { g_log.push_back(label + ":Disable"); }
    void OnDestroy() override { g_log.push_back(label + ":Destroy"); }
    void OnAppPause(bool paused) override { g_log.push_back(label + (paused ? ":Pause" : ":Resume")); }
};

// Overrides no per-frame hook, so it is never iterated.
class Quiet : public Component {};

// On an active object Create and Enable run inside AddComponent, before the label is set, and are
// logged as ":Create" and ":Enable". On an inactive object they come later and carry the label.
Probe* AddProbe(SceneObject* obj, const std::string& label) {
    auto* p = obj->AddComponent<Probe>();
    p->label = label;
    return p;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    // Empties the log as it returns it, so each check covers only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(g_log, {}); }
    test::TestWorld world;
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, ParentAndChildWalkTheWholeLifecycleInOrder) {
    SceneObject* parent = CreateObject("parent");
    SceneObject* child = CreateObject("child", &parent->GetTransform());
    // Labels are set after AddComponent, so the first hooks are recorded without a label.
    g_log.clear();
    Probe* p = parent->AddComponent<Probe>();
    p->label = "P";
    Probe* c = child->AddComponent<Probe>();
    c->label = "C";
    EXPECT_EQ(Take(), (Log{":Create", ":Enable", ":Create", ":Enable"}));

    // Each phase runs over all components before the next one begins: both Starts, then both
    // Updates, then both LateUpdates, with the parent first in each.
    world.Step();
    EXPECT_EQ(Take(), (Log{"P:Start", "C:Start", "P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}));

    parent->SetActive(false);
    EXPECT_EQ(Take(), (Log{"P:Disable", "C:Disable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // Deactivating the parent leaves the child's own flag alone, which is why reactivating the
    // parent brings the child back too.
    EXPECT_TRUE(child->ActiveSelf());
    world.Step();
    EXPECT_TRUE(Take().empty());

    parent->SetActive(true);
    EXPECT_EQ(Take(), (Log{"P:Enable", "C:Enable"}));  // created once, started once
    world.Step();
    EXPECT_EQ(Take(), (Log{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}));

    Ref<Probe> childRef = c;
    Destroy(parent);
    EXPECT_TRUE(childRef);  // destroy waits for the end of the frame
    world.Step();
    EXPECT_EQ(Take(), (Log{"P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate", "P:Disable", "C:Disable",
                           "P:Destroy", "C:Destroy"}));
    EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateStartsBeforeItsFirstUpdateNextFrame) {
    Probe* spawner = AddProbe(CreateObject("spawner"), "S");
    world.Step();
    spawner->onUpdate = [](Probe& self) {
        AddProbe(CreateObject("late"), "L");
        self.onUpdate = nullptr;
    };
    Take();
    world.Step();
    // The new probe is created and enabled at once, in the middle of the update phase, but gets
    // neither Update nor LateUpdate this frame. Its Start comes at the head of the next frame,
    // before even the older spawner updates.
    EXPECT_EQ(Take(), (Log{"S:Update", ":Create", ":Enable", "S:LateUpdate"}));
    world.Step();
    EXPECT_EQ(Take(), (Log{"L:Start", "S:Update", "L:Update", "S:LateUpdate", "L:LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateIsDeferredAndEveryRefReadsNullAfter) {
    SceneObject* victim = CreateObject("victim");
    // Made before the killer, so the victim has already had its Update when the killer destroys
    // it.
    Probe* v = AddProbe(victim, "V");
    Probe* killer = AddProbe(CreateObject("killer"), "K");
    Ref<SceneObject> objRef = victim;
    Ref<Probe> compRef = v;
    world.Step();
    Take();
    bool seenAliveAfterDestroy = false;
    killer->onUpdate = [&](Probe& self) {
        Destroy(objRef.Get());
        // Between Destroy and the end of the frame a Ref still reads as alive; IsDestroying is
        // what tells the difference.
        seenAliveAfterDestroy = static_cast<bool>(objRef) && objRef->IsDestroying();
        self.onUpdate = nullptr;
    };
    world.Step();
    EXPECT_TRUE(seenAliveAfterDestroy);
    // The victim still gets this frame's late update, then goes at the end of the frame.
    EXPECT_EQ(Take(), (Log{"V:Update", "K:Update", "V:LateUpdate", "K:LateUpdate", "V:Disable", "V:Destroy"}));
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(FindFirst<Probe>(), killer);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    SceneObject* obj = CreateObject("obj");
    // An inactive object holds back even Create. Activating it then runs Create but not Enable or
    // Start, because the component itself is disabled; those wait until it is enabled as well.
    obj->SetActive(false);
    Probe* p = AddProbe(obj, "P");
    EXPECT_TRUE(Take().empty());  // inactive object: nothing yet
    p->SetEnabled(false);
    obj->SetActive(true);
    EXPECT_EQ(Take(), (Log{"P:Create"}));
    world.Step();
    EXPECT_TRUE(Take().empty());
    p->SetEnabled(true);
    world.Step();
    EXPECT_EQ(Take(), (Log{"P:Enable", "P:Start", "P:Update", "P:LateUpdate"}));
}

TEST_F(LifecycleTest, FindByTypeSkipsInactiveUnlessAskedAndSeesInterfaces) {
    SceneObject* a = CreateObject("a");
    SceneObject* b = CreateObject("b");
    Probe* pa = AddProbe(a, "A");
    Probe* pb = AddProbe(b, "B");
    b->AddComponent<Quiet>();
    EXPECT_EQ(FindAll<Probe>(), (std::vector<Probe*>{pa, pb}));
    a->SetActive(false);
    EXPECT_EQ(FindFirst<Probe>(), pb);
    EXPECT_EQ(FindAll<Probe>(true).size(), 2u);
    // Looking up a base type finds every component derived from it.
    EXPECT_EQ(FindAll<Component>().size(), 2u);  // pb and the Quiet on b
    EXPECT_EQ(FindObject("b"), b);
    EXPECT_EQ(FindObject("a"), nullptr);
}

TEST_F(LifecycleTest, FindByTypeKeepsCreationOrderThroughManyDestroysAndNewObjects) {
    // Destroys leave gaps in the index that are closed in bulk; the order must survive both.
    std::vector<Quiet*> all;
    for (int i = 0; i < 100; ++i) all.push_back(CreateObject("q" + std::to_string(i))->AddComponent<Quiet>());
    EXPECT_EQ(FindAll<Quiet>(), all);  // the type's list is made here, then kept up to date
    std::vector<Quiet*> kept;
    for (size_t i = 0; i < all.size(); ++i) {
        // Leaves 47 of the 100: indices 0 to 70 without the 24 multiples of 3. That makes both
        // scattered gaps and one long gap at the end.
        if (i % 3 == 0 || i > 70) {
            Destroy(&all[i]->Object());
        } else {
            kept.push_back(all[i]);
        }
    }
    world.Step();
    // New objects must be listed after the 47 survivors and not fill the gaps left by destroyed
    // ones.
    for (int i = 0; i < 3; ++i) kept.push_back(CreateObject("late")->AddComponent<Quiet>());
    EXPECT_EQ(FindAll<Quiet>(), kept);
    EXPECT_EQ(FindFirst<Quiet>(), kept.front());
    // Application events walk every live component past the gaps.
    Probe* probe = AddProbe(CreateObject("probe"), "P");
    world.Step();
    // Drops the probe's start and update hooks, so that only the pause event is compared.
    Take();
    world.Runtime().SendPause(true);
    EXPECT_EQ(Take(), (Log{"P:Pause"}));
    Destroy(&probe->Object());
    for (Quiet* q : kept) Destroy(&q->Object());
    world.Step();
    EXPECT_TRUE(FindAll<Quiet>().empty());
    EXPECT_EQ(FindFirst<Quiet>(), nullptr);
}

TEST_F(LifecycleTest, KeptObjectsSurviveASingleSceneLoadAndOthersAreDestroyed) {
    test::TempDir dir;
    dir.Write("empty.json", R"({"objects": []})");
    // A second world beside the fixture's. Objects created from here on belong to it, as its scene
    // load destroys the one that is not kept.
    test::TestWorld w2({.contentDir = dir.Path()});
    SceneObject* kept = CreateObject("kept");
    SceneObject* lost = CreateObject("lost");
    KeepAcrossScenes(kept);
    Ref<SceneObject> keptRef = kept, lostRef = lost;
    // Takes effect within the call: the refs are checked with no Step in between.
    w2.Runtime().Scenes().LoadScene("empty.json");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    EXPECT_TRUE(IsKeptAcrossScenes(kept));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseAndFollowsTheNewParentsActiveState) {
    SceneObject* parent = CreateObject("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    SceneObject* item = CreateObject("item");
    item->GetTransform().SetPosition({10, 0, 5});
    Probe* p = AddProbe(item, "I");
    parent->SetActive(false);
    Take();
    // The item is active itself but now sits under an inactive parent, so its probe is disabled
    // right away, without a Step.
    item->GetTransform().SetParent(&parent->GetTransform());
    EXPECT_EQ(Take(), (Log{"I:Disable"}));
    const Vec3 wp = item->GetTransform().Position();
    EXPECT_NEAR(wp.x, 10, 1e-4);
    EXPECT_NEAR(wp.z, 5, 1e-4);
    // In world space the item is (0, 0, 5) from the parent. Undoing the parent's quarter turn
    // makes that (-5, 0, 0), since the same turn takes local -X to world +Z.
    const Vec3 lp = item->GetTransform().LocalPosition();
    EXPECT_NEAR(lp.x, -5, 1e-4);  // +90 about Y turns local +Z to world +X
    EXPECT_NEAR(lp.z, 0, 1e-4);
    (void)p;
}

}  // namespace
