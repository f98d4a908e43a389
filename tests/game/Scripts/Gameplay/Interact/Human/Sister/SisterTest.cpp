/*
 * Checks when the sister begins a level asleep, how waking her plays out, and when her eyes shut.
 * Each test calls Make, which builds a sister, wires her controllers and ends in Init, where the
 * level's first action, the current level and the saved list of woken levels decide how she
 * starts. That level and list live in the GameManager's shared data, so the constructor sets both
 * before every test. Make also points `animation` and `sleep` at the newest sister, so Asleep and
 * EyesShut answer for the last one made.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/Sister.h"

#include <gtest/gtest.h>

#include "Scripts/Data/Database.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterPianoController.h"
#include "Scripts/Gameplay/Interact/Human/Sister/SisterSleepController.h"
#include "Scripts/Level/LevelConfig.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/AnimatorParam.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Time.h"
#include "support/NpcWorld.h"

namespace test {
namespace {

using engine::Vec3;
using nlohmann::json;

// The doubled braces give a JSON object with the one key "$ref", not a two-element array.
json Ref(const std::string& path) { return {{"$ref", path}}; }

std::unique_ptr<engine::AnimationClip> Clip(float length) {
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->length = length;
    return clip;
}

// The sister in the small house with her bed in the north-west and her piano spot in the
// south-east, her poses on short clips, and the level she plays in the save.
class SisterTest : public ::testing::Test {
protected:
    SisterTest() {
        GameManager::Instance()->SetEnabled(false);
        bed = house.Point("Bed", {-4, 0, 3}, 90, {-4.6f, 0.5f, 3});
        house.FatherPoints(nullptr, nullptr, nullptr);
        house.registry->SisterSleepPoint = bed;
        house.registry->SisterPianoPoint = house.Point("Piano", {4, 0, -3}, 0, {4, 0, -3});
        Data().userLevelData.SetLevel(4);
        Data().user.sisterSleepTrackedList.clear();
    }
    static GameData& Data() { return GameManager::Instance()->data; }

    // A new sister, set up for a level whose first action is `initAction`.
    Sister* Make(int initAction) {
        // Key n belongs to value n, so both lists must keep the same order and length. The same
        // table serves below as her interact controllers and as her random activities.
        const json controllers = {{"keyData", {"Sleep", "Piano"}},
                                  {"valueData", {Ref("self/SisterSleepController"), Ref("self/SisterPianoController")}}};
        engine::SceneObject* obj = house.Character("Sister", {0, 0, -4},
                                                   {{"type", "Sister"},
                                                    {"Animation", Ref("self/SisterAnimation")},
                                                    {"SleepController", Ref("self/SisterSleepController")},
                                                    {"interactActionControllers", controllers},
                                                    {"randomActivities", controllers}},
                                                   {{{"type", "ClipPlayer"}},
                                                    {{"type", "SisterAnimation"},
                                                     {"clipPlayer", Ref("self/ClipPlayer")},
                                                     {"animator", Ref("model/Animator")}},
                                                    {{"type", "SisterSleepController"}, {"npc", Ref("self/Sister")}},
                                                    {{"type", "SisterPianoController"}, {"npc", Ref("self/Sister")}}});
        Sister* sister = obj->GetComponent<Sister>();
        animation = sister->Animation.Get();
        animation->sleep = {sleepClip.get(), 0, 1};
        animation->wakeUp = {wakeClip.get(), 0, 1};
        animation->bedIdle = {bedIdleClip.get(), 0, 1};
        sleep = sister->SleepController.Get();
        sleep->wakeUpQuestStep = &wakeStep;
        sleep->sleepEffect = engine::CreateObject("Zzz", &obj->GetTransform());
        // Off before Init, so an active effect afterwards can only come from her being put to
        // sleep.
        sleep->sleepEffect->SetActive(false);
        engine::SceneObject* wakeSpot = engine::CreateObject("Wake Spot", &obj->GetTransform());
        sleep->interactable = wakeSpot->AddComponent<BasicInteractable>();
        wakeSpot->SetActive(false);
        sleep->onWokeUp.AddListener(this, [this] { ++wokeUp; });
        LevelNPCData npcData;
        npcData.sisterInitAction = initAction;
        // Init comes last because it may put her to sleep at once, and that needs the clips, the
        // effect and the interactable already in place.
        sister->Init(npcData);
        return sister;
    }
    // Asks for four things together: the action, the controller behind it, the behavior graph
    // switched off, and her position within a millimetre of the bed's lying spot rather than of
    // its ground point. It compares with `sleep`, so it holds only for the sister of the latest
    // Make.
    bool Asleep(const Sister& sister) const {
        return sister.CurrentBehaviorAction() == SisterAction::Sleep && sister.CurrentActionController() == sleep &&
               !sister.behaviorAgent->Enabled() && glm::length(sister.GetTransform().Position() - Vec3(-4.6f, 0.5f, 3)) < 1e-3f;
    }
    // Adding 0.5 before the cast rounds to the nearest frame. With a frame of 0.02 s, 0.1 s gives
    // 5.5, which is cut to 5.
    int Frames(float seconds) {
        return static_cast<int>(seconds / house.world.Runtime().Options().frameSeconds + 0.5f);
    }
    bool EyesShut() const { return animation->animator->GetBool(AnimatorParam::Sleep); }

    NpcWorld house;
    NpcActionPoint* bed = nullptr;
    QuestStepConfig wakeStep;
    // The fixture owns the clips and the animation receives plain pointers to them, so they have
    // to stay alive while a sister can still play them.
    std::unique_ptr<engine::AnimationClip> sleepClip = Clip(3);
    std::unique_ptr<engine::AnimationClip> wakeClip = Clip(1.5f);
    std::unique_ptr<engine::AnimationClip> bedIdleClip = Clip(2);
    SisterAnimation* animation = nullptr;
    SisterSleepController* sleep = nullptr;
    int wokeUp = 0;
};

TEST_F(SisterTest, ALevelStartsHerAsleepOnlyWhenItAsksAndHasNotWokenHerBefore) {
    struct Case {
        int initAction;
        std::vector<int> woken;
        bool asleep;
    };
    // The level is 4 throughout. First action 1 asks for sleep and is refused only where 4 is in
    // the list: {2, 3} leaves her asleep, {1, 4, 9} does not. The other first actions leave her
    // awake whatever the list holds.
    const Case cases[] = {
        {1, {}, true},        {1, {2, 3}, true},   {1, {4}, false},  {1, {1, 4, 9}, false},
        {0, {}, false},       {0, {4}, false},     {2, {}, false},   {6, {4}, false},
    };
    for (const Case& c : cases) {
        // Set before Make, because Init reads the list while she is being made.
        Data().user.sisterSleepTrackedList = c.woken;
        Sister* sister = Make(c.initAction);
        EXPECT_EQ(Sister::StartsAsleep(c.initAction, 4, c.woken), c.asleep);
        EXPECT_EQ(Asleep(*sister), c.asleep) << "first action " << c.initAction << ", woken in " << c.woken.size();
        EXPECT_EQ(sleep->sleepEffect->ActiveSelf(), c.asleep);
        if (!c.asleep) {
            EXPECT_EQ(sister->CurrentBehaviorAction(), SisterAction::None);
            EXPECT_TRUE(sister->behaviorAgent->Enabled());
        }
        engine::Destroy(&sister->Object());
        house.world.Step();
    }
}

TEST_F(SisterTest, WakingCompletesTheStepOncePerCallAndLeavesHerIdleInBed) {
    Sister* sister = Make(1);
    ASSERT_TRUE(Asleep(*sister));
    sleep->OnQuestStart();
    EXPECT_TRUE(sleep->interactable->Object().ActiveSelf());
    sleep->WakeUp();
    EXPECT_TRUE(wakeStep.IsDone());
    EXPECT_FALSE(sleep->sleepEffect->ActiveSelf());
    EXPECT_FALSE(sleep->interactable->Object().ActiveSelf());
    EXPECT_EQ(wokeUp, 0);
    // The wake-up clip lasts 1.5 s, so the event has not fired right after WakeUp but has by 1.6
    // s. The quest step, by contrast, was completed within the call itself.
    house.world.StepSeconds(1.6);
    EXPECT_EQ(wokeUp, 1);
    // Still the current activity, in bed on her bed idle, graph off.
    EXPECT_TRUE(Asleep(*sister));
    ASSERT_NE(animation->ActionLayer()->CurrentState(), nullptr);
    EXPECT_EQ(animation->ActionLayer()->CurrentState()->Clip(), bedIdleClip.get());
    // Long enough for fifteen rounds of the 2 s bed idle, which shows that neither its end nor a
    // late timer gets her up or fires the event again.
    house.world.StepSeconds(30);
    EXPECT_TRUE(Asleep(*sister));
    EXPECT_EQ(wokeUp, 1);
    // Each waking completes the step again.
    wakeStep.ResetStep();
    ASSERT_FALSE(wakeStep.IsDone());
    sleep->WakeUp();
    EXPECT_TRUE(wakeStep.IsDone());
    // Another activity takes her out of bed.
    sister->GetComponent<SisterPianoController>()->OnStartAction();
    // Null straight after the start: the sleep controller has let go of her, and the piano takes
    // over only when she gets there.
    EXPECT_EQ(sister->CurrentActionController(), nullptr);
    EXPECT_FALSE(sleep->sleepEffect->ActiveSelf());
}

TEST_F(SisterTest, AfterTheLogTheSameLevelStartsHerAwakeAlsoAfterASaveAndReload) {
    Sister* first = Make(1);
    ASSERT_TRUE(Asleep(*first));
    sleep->LogSisterSleepStatusAtThisLevel();
    // Logged twice on purpose: the level must be entered in the list a single time.
    sleep->LogSisterSleepStatusAtThisLevel();
    EXPECT_EQ(Data().user.sisterSleepTrackedList, std::vector<int>{4});
    engine::Destroy(&first->Object());
    house.world.Step();
    // Make runs before the body of Asleep, so `sleep` already belongs to the new sister when it is
    // compared.
    EXPECT_FALSE(Asleep(*Make(1)));

    // Saved and read back, the list still holds the level.
    const std::string saved = Database::ToJson(Data());
    Data().user.sisterSleepTrackedList.clear();
    GameData loaded;
    // Loading goes into a separate GameData and the live list is emptied first, so the level can
    // only come back through the saved text.
    ASSERT_TRUE(Database::FromJson(saved, loaded));
    EXPECT_EQ(loaded.user.sisterSleepTrackedList, std::vector<int>{4});
    Data().user.sisterSleepTrackedList = loaded.user.sisterSleepTrackedList;
    EXPECT_FALSE(Asleep(*Make(1)));
    // Another level that asks for sleep still has her asleep.
    Data().userLevelData.SetLevel(5);
    EXPECT_TRUE(Asleep(*Make(1)));
}

TEST_F(SisterTest, HerEyesCloseHalfASecondAfterTheSleepClipAlsoWhileTheGameIsPaused) {
    for (const float scale : {1.0f, 0.0f}) {
        Sister* sister = Make(0);
        house.world.Step();
        engine::Time::SetTimeScale(scale);
        // The eyes are read from the same animator parameter, so it is cleared to start from open.
        animation->animator->ResetTrigger(AnimatorParam::Sleep);
        sleep->SetSleep();
        EXPECT_FALSE(EyesShut());
        // Frames rather than seconds: at time scale 0 game time stands still.
        house.world.Step(Frames(0.45f));
        EXPECT_FALSE(EyesShut()) << "time scale " << scale;
        house.world.Step(Frames(0.1f));
        EXPECT_TRUE(EyesShut()) << "time scale " << scale;
        // The time scale is global and would carry over into the next round and later tests. The
        // checks above are EXPECTs, which do not return early, so this line is reached even when
        // one fails.
        engine::Time::SetTimeScale(1);
        engine::Destroy(&sister->Object());
        house.world.Step();
    }
}

}  // namespace
}  // namespace test
