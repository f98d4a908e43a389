/*
 * Checks the preview stage that shows a copy of an object to its own camera, the stand that shows
 * one character at a time, and the models that dress and pose on it. The scenes are put together
 * by hand from bare objects instead of the game's templates, so the expected distances and angles
 * can be worked out from the numbers set here. Objects that need wiring are created inactive, get
 * their components and references, and are then switched on, so enable code finds the references
 * in place. Rotations are compared through a quaternion dot product, whose absolute value is near
 * 1 when they agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "QuorlinSDK/Scripts/Notifications/PushNotificationManager.h"
#include "Scripts/Config/SkinConfig.h"
#include "Scripts/EventGlobalManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Gameplay/Interact/Human/CharacterSkinController.h"
#include "Scripts/UI/Preview/BabyPreview.h"
#include "Scripts/UI/Preview/CharacterPreview.h"
#include "Scripts/UI/Preview/MotherPreview.h"
#include "Scripts/UI/Preview/CharacterPreviewController.h"
#include "Scripts/UI/Preview/PreviewController.h"
#include "Scripts/Utils/Layer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/World.h"
#include "support/TestWorld.h"

namespace {

// A preview stage away from the world's origin: root and camera pivot at (100, 0, 0), the camera
// under the pivot with a 60° field of view.
class PreviewControllerTest : public ::testing::Test {
protected:
    PreviewControllerTest() {
        world.Scene();
        PushNotificationManager::SetApplicationIsQuitting(true);
        GameManager::Instance()->data.setting.cameraSpeed = 0.5f;
        engine::SceneObject* stage = engine::CreateObject("Preview stage");
        // Kept off until the camera, pivot, root and limits are set, since adding the component to
        // an active object could start it with null references.
        stage->SetActive(false);
        // Far from the origin, so mixing up local and world positions gives a visibly wrong
        // result.
        stage->GetTransform().SetPosition({100, 0, 0});
        root = engine::CreateObject("Root", &stage->GetTransform());
        pivot = engine::CreateObject("Pivot", &stage->GetTransform());
        camera = engine::CreateObject("Camera", &pivot->GetTransform())->AddComponent<engine::Camera>();
        camera->fieldOfView = 60;
        preview = stage->AddComponent<PreviewController>();
        preview->previewCam = camera;
        preview->cameraPivot = pivot;
        preview->previewRoot = root;
        preview->rotateSpeed = 10;
        preview->minPitchAngle = -20;
        preview->maxPitchAngle = 45;
        stage->SetActive(true);
        world.Step();
    }

    // A box of that size somewhere in the world; `visible` false leaves it without a renderer.
    engine::SceneObject* Box(engine::Vec3 size, engine::Vec3 at = {3, 1, -2}, bool visible = true) {
        // The scale stands for the size because the box primitive is one unit wide: a scale of 2
        // gives bounds 2 wide. The world owns the result, and a test may destroy it earlier.
        nlohmann::json node = {{"name", "Box"}, {"position", {at.x, at.y, at.z}}, {"scale", {size.x, size.y, size.z}}};
        if (visible) node["components"] = {{{"type", "MeshFilter"}, {"primitive", "Box"}}, {{"type", "MeshView"}}};
        return world.Build(node);
    }
    // The camera hangs under the pivot, so its local z is the distance to the framed point
    // wherever the stage stands.
    float CameraDistance() const { return camera->GetTransform().LocalPosition().z; }

    test::TestWorld world;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* pivot = nullptr;
    engine::Camera* camera = nullptr;
    PreviewController* preview = nullptr;
};

// The fixture has already enabled the stage and run a frame, so this is the state the controller
// settles in, not just its initial values.
TEST_F(PreviewControllerTest, StartsIdleWithTheCameraOff) {
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(preview->IsPreviewing());
}

// The distance is the longest side with a 1.2 margin, divided by twice the tangent of half the
// field of view. For a side of 2 at 60 degrees that is 2.4 / (2 x 0.5774) = 2.078.
TEST_F(PreviewControllerTest, FramesAnObjectBySizeAndFieldOfViewWithinTheLimits) {
    EXPECT_NEAR(preview->CalculateDistanceFromBounds(engine::Bounds({0, 0, 0}, {2, 1, 1})),
                2 * 1.2 / (2 * std::tan(glm::radians(30.0))), 1e-4);
    EXPECT_NEAR(preview->CalculateDistanceFromBounds(engine::Bounds({0, 0, 0}, {2, 1, 1})), 2.078f, 1e-3f);
    struct Case {
        engine::Vec3 size;
        float distance;
    };
    // The second box is framed by its height: 3.6 / 1.1547 = 3.1177. The last two reach the
    // limits: 100 would need about 103.9 and is cut to 20, and 0.01 would need about 0.01 and is
    // raised to 0.5.
    for (const Case& c : {Case{{2, 1, 1}, 2.0785f}, Case{{1, 3, 0.5f}, 3.1177f}, Case{{100, 40, 40}, 20},
                         Case{{0.01f, 0.01f, 0.01f}, 0.5f}}) {
        engine::SceneObject* box = Box(c.size);
        preview->AdjustCameraDistance(box);
        EXPECT_NEAR(CameraDistance(), c.distance, 1e-3f) << c.size.x;
        engine::DestroyImmediate(box);
    }
}

// Without a renderer there are no bounds to measure. That must not be treated as a size of zero,
// which would put the camera at the 0.5 minimum instead of the default 5.
TEST_F(PreviewControllerTest, AnObjectWithoutExtentIsFramedAtTheDefaultAndNotMoved) {
    engine::SceneObject* empty = Box({1, 1, 1}, {3, 1, -2}, false);
    preview->CenterObjectInPreview(empty);
    test::ExpectNear(empty->GetTransform().Position(), {3, 1, -2});
    preview->AdjustCameraDistance(empty);
    EXPECT_NEAR(CameraDistance(), 5, 1e-5f);
}

TEST_F(PreviewControllerTest, PreviewShowsACenteredCopyOnThePreviewLayerUntilStopped) {
    engine::SceneObject* box = Box({2, 1, 1});
    // Gives the copy a child, so the test can tell whether the layer is set on the whole tree or
    // on the top object alone.
    engine::SceneObject* child = engine::CreateObject("Handle", &box->GetTransform());
    preview->Preview(box, {0, 0, 0});
    ASSERT_EQ(root->Children().size(), 1u);
    engine::SceneObject* copy = root->Children().front().get();
    EXPECT_NE(copy, box);
    EXPECT_EQ(copy->layer, Layer::Preview());
    EXPECT_EQ(copy->Children().front()->layer, Layer::Preview());
    EXPECT_NE(child->layer, Layer::Preview());  // the original is left alone
    test::ExpectNear(box->GetTransform().Position(), {3, 1, -2});
    engine::Bounds b;
    ASSERT_TRUE(engine::Renderer::CombinedBounds(*copy, b));
    // The bounds are in world space, so centred means at the preview root's place, (100, 0, 0),
    // not at the origin.
    test::ExpectNear(b.center, {100, 0, 0});
    EXPECT_TRUE(camera->Enabled());
    EXPECT_TRUE(preview->IsPreviewing());
    EXPECT_NEAR(CameraDistance(), 2.0785f, 1e-3f);

    preview->StopPreview();
    // A frame has to pass for the removal of the copy to take effect before the children are
    // counted.
    world.Step();
    EXPECT_TRUE(root->Children().empty());
    EXPECT_FALSE(camera->Enabled());
    EXPECT_FALSE(preview->IsPreviewing());
}

TEST_F(PreviewControllerTest, SmallTouchesDoNotTurnAndThePitchStaysInItsLimits) {
    preview->Preview(Box({1, 1, 1}), {0, 0, 0});
    // The speed in use is the set speed times the player's camera speed: 10 x 0.5.
    struct Case {
        engine::Vec2 input;  // vertical, horizontal
        bool turns;
    };
    // The dead zone goes by the length of the input, not by one axis or the sum: (0.15, 0.15) has
    // a length of about 0.212 and is ignored. The two values 0.2236 and 0.2237 lie on either side
    // of the square root of 0.05.
    for (const Case& c : {Case{{0.2236f, 0}, false}, Case{{0, -0.2236f}, false}, Case{{0.15f, 0.15f}, false},
                         Case{{0.2237f, 0}, true}, Case{{0, 0.3f}, true}}) {
        // Read anew for each case because the angles add up from one to the next.
        const float yaw = preview->Yaw();
        const float pitch = preview->Pitch();
        EXPECT_EQ(preview->HandleRotateInput(c.input), c.turns) << c.input.x << "," << c.input.y;
        if (!c.turns) {
            EXPECT_EQ(preview->Yaw(), yaw);
            EXPECT_EQ(preview->Pitch(), pitch);
        } else {
            // The horizontal input turns the yaw and the vertical one the pitch, both times 5. An
            // input of 0.3 across adds 1.5 degrees of yaw.
            EXPECT_NEAR(preview->Yaw(), yaw + c.input.y * 5, 1e-4f);
            EXPECT_NEAR(preview->Pitch(), pitch + c.input.x * 5, 1e-4f);
        }
    }
    // Forty steps of 5 degrees add 200 to the 1.5 of yaw from the cases above, while the pitch
    // stops at 45. Exact equality holds for the pitch because clamping returns the limit itself.
    for (int i = 0; i < 40; ++i) preview->HandleRotateInput({1, 1});
    EXPECT_EQ(preview->Pitch(), 45);
    EXPECT_NEAR(preview->Yaw(), 1.5f + 200, 1e-3f);  // the yaw has no limit
    // From 45 down to -20 is 65 degrees, or 13 steps, so forty go well past the lower limit.
    for (int i = 0; i < 40; ++i) preview->HandleRotateInput({-1, 0});
    EXPECT_EQ(preview->Pitch(), -20);

    // The pivot eases towards the angles frame by frame.
    world.StepSeconds(1);
    const engine::Quat want = engine::EulerToQuat({-20, preview->Yaw(), 0});
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. The roll stays 0.
    EXPECT_GT(std::abs(glm::dot(pivot->GetTransform().LocalRotation(), want)), 0.9999f);
}

// Models of the mother, the father and the baby; camera points for the mother and the father.
class CharacterPreviewControllerTest : public ::testing::Test {
protected:
    CharacterPreviewControllerTest() {
        world.Scene();
        PushNotificationManager::SetApplicationIsQuitting(true);
        engine::SceneObject* obj = engine::CreateObject("Character preview");
        // Off while the maps and references below are filled in, and switched on once they are
        // complete.
        obj->SetActive(false);
        controller = obj->AddComponent<CharacterPreviewController>();
        camera = engine::CreateObject("Preview camera", &obj->GetTransform());
        container = engine::CreateObject("Characters", &obj->GetTransform());
        for (CharacterId id : {CharacterId::Mother, CharacterId::Father, CharacterId::Baby}) {
            engine::SceneObject* model = engine::CreateObject(engine::EnumName(id), &container->GetTransform());
            // A child on the model shows whether the preview layer reaches below its top object.
            engine::CreateObject("Body", &model->GetTransform());
            controller->previewCharacters.Set(id, model);
        }
        // Places a camera point in world space. The points differ in position, so the camera's
        // place tells which one was used.
        auto point = [&](const char* name, engine::Vec3 at, float yaw) {
            engine::SceneObject* p = engine::CreateObject(name, &obj->GetTransform());
            p->GetTransform().SetPosition(at);
            p->GetTransform().SetEulerAngles({0, yaw, 0});
            return p;
        };
        controller->previewCameraPoints.Set(CharacterId::Mother, point("Mother point", {1, 1.5f, 3}, 180));
        controller->previewCameraPoints.Set(CharacterId::Father, point("Father point", {2, 1.7f, 3.5f}, 170));
        // Serves the baby, which has a model but no point of its own, and characters without a
        // model.
        controller->defaultCameraPoint = point("Default point", {0, 1, 4}, 180);
        controller->previewCamera = camera;
        controller->previewCharactersContainer = container;
        obj->SetActive(true);
        world.Step();
    }
    // Gives null for a character without an entry, so ask only for the ones set up in the
    // constructor.
    engine::SceneObject* Model(CharacterId id) {
        engine::SceneObject* m = nullptr;
        controller->previewCharacters.TryGetValue(id, m);
        return m;
    }
    engine::SceneObject* Point(CharacterId id) {
        engine::SceneObject* p = nullptr;
        controller->previewCameraPoints.TryGetValue(id, p);
        return p;
    }

    test::TestWorld world;
    CharacterPreviewController* controller = nullptr;
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* container = nullptr;
};

TEST_F(CharacterPreviewControllerTest, TogglePreviewShowsOnlyTheChosenCharacterFromItsPoint) {
    struct Case {
        CharacterId id;
        engine::SceneObject* point;
    };
    // The cases run on one controller without switching it off in between, so each must also hide
    // the character shown before it. The baby's expected point is the default one because the
    // lookup for it would give null.
    for (const Case& c : {Case{CharacterId::Father, Point(CharacterId::Father)},
                         Case{CharacterId::Mother, Point(CharacterId::Mother)},
                         Case{CharacterId::Baby, controller->defaultCameraPoint.Get()}}) {
        controller->TogglePreview(true, c.id);
        EXPECT_TRUE(camera->ActiveSelf());
        EXPECT_TRUE(container->ActiveSelf());
        for (CharacterId other : {CharacterId::Mother, CharacterId::Father, CharacterId::Baby}) {
            EXPECT_EQ(Model(other)->ActiveSelf(), other == c.id) << engine::EnumName(c.id);
        }
        EXPECT_EQ(Model(c.id)->layer, Layer::Preview());
        EXPECT_EQ(Model(c.id)->Children().front()->layer, Layer::Preview());
        test::ExpectNear(camera->GetTransform().Position(), c.point->GetTransform().Position());
        EXPECT_GT(std::abs(glm::dot(camera->GetTransform().Rotation(), c.point->GetTransform().Rotation())), 0.9999f);
    }
    // A character without a model shows none, from the default point.
    controller->TogglePreview(true, CharacterId::Sister);
    for (CharacterId other : {CharacterId::Mother, CharacterId::Father, CharacterId::Baby}) {
        EXPECT_FALSE(Model(other)->ActiveSelf());
    }
    test::ExpectNear(camera->GetTransform().Position(), controller->defaultCameraPoint->GetTransform().Position());

    // Switching off must work for an id that has no model, as it concerns the camera and the
    // container, not a single character.
    controller->TogglePreview(false, CharacterId::Sister);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_FALSE(container->ActiveSelf());
}

// A preview model wears what the character wears now, each time it is shown.
TEST(PreviewModelTest, EachPreviewModelWearsTheCharactersSavedSkinsWhenShown) {
    test::TestWorld world;
    world.Scene();
    PushNotificationManager::SetApplicationIsQuitting(true);
    EventGlobalManager::Instance();
    auto& saved = GameManager::Instance()->data.user.inventoryData.characterSkinDataMap;
    // The preview components are different classes, so each case brings its own way to add one and
    // hand it the skin controller. The rest of the test is shared.
    struct Case {
        CharacterId id;
        std::function<void(engine::SceneObject*, CharacterSkinController*)> addPreview;
    };
    const std::vector<Case> cases = {
        {CharacterId::Father,
         [](engine::SceneObject* o, CharacterSkinController* s) { o->AddComponent<CharacterPreview>()->skinController = s; }},
        {CharacterId::Mother,
         [](engine::SceneObject* o, CharacterSkinController* s) { o->AddComponent<MotherPreview>()->skinController = s; }},
        {CharacterId::Baby,
         [](engine::SceneObject* o, CharacterSkinController* s) { o->AddComponent<BabyPreview>()->skinController = s; }}};
    for (const Case& c : cases) {
        // Owns the configs for one round. The skin list below keeps plain pointers to them, so
        // they must outlive the model, which is destroyed at the end of the round, before this
        // vector goes.
        std::vector<std::unique_ptr<SkinConfig>> configs;
        engine::SceneObject* model = engine::CreateObject("Preview model");
        model->SetActive(false);
        auto* skins = model->AddComponent<CharacterSkinController>();
        skins->characterId = c.id;
        engine::SceneObject* shirts[2] = {};
        for (int i = 0; i < 2; ++i) {
            auto config = std::make_unique<SkinConfig>();
            config->skinId = "shirt" + std::to_string(i);
            config->skinType = SkinType::Shirt;
            config->characterId = c.id;
            shirts[i] = engine::CreateObject(config->skinId, &model->GetTransform());
            // The pointer is taken before the config is moved into the vector; after the move,
            // config would be null. Moving the unique_ptr does not move the SkinConfig, so the
            // stored address stays good.
            skins->allSkins.push_back({config.get(), shirts[i]});
            configs.push_back(std::move(config));
        }
        c.addPreview(model, skins);
        CharacterSkinData wears;
        // The second shirt is chosen first, so a model that merely shows the first skin in its
        // list fails.
        wears.currentSkinMap.Set(SkinType::Shirt, "shirt1");
        saved.Set(c.id, wears);
        // Enabling the model is what dresses it, so the saved skins must be in place by now.
        model->SetActive(true);
        EXPECT_FALSE(shirts[0]->ActiveSelf()) << engine::EnumName(c.id);
        EXPECT_TRUE(shirts[1]->ActiveSelf()) << engine::EnumName(c.id);
        // Changed while the preview was away: shown again, it has changed too.
        model->SetActive(false);
        wears.currentSkinMap.Set(SkinType::Shirt, "shirt0");
        saved.Set(c.id, wears);
        model->SetActive(true);
        EXPECT_TRUE(shirts[0]->ActiveSelf()) << engine::EnumName(c.id);
        EXPECT_FALSE(shirts[1]->ActiveSelf()) << engine::EnumName(c.id);
        engine::DestroyImmediate(model);
    }
}

// Poses are looked up by key, and the keys may have gaps. Here 0 and 2 exist, so the count is 2,
// the number of entries, and not 3 as the highest key would suggest.
TEST(PreviewModelTest, TheMotherStrikesOnlyThePosesSheHas) {
    test::TestWorld world;
    world.Scene();
    engine::SceneObject* model = engine::CreateObject("Mother preview");
    auto* player = model->AddComponent<engine::ClipPlayer>();
    auto* mother = model->AddComponent<MotherPreview>();
    mother->clipPlayer = player;
    // The transitions keep the address of this clip, so it must stay alive while a pose can be
    // played.
    engine::AnimationClip wave;
    wave.length = 1;
    mother->poseAnims.Set(0, engine::ClipTransition{.clip = &wave});
    mother->poseAnims.Set(2, engine::ClipTransition{.clip = &wave});
    EXPECT_EQ(mother->PoseCount(), 2);
    mother->ChangePose(1);  // none for 1
    // An empty layer shows both that the missing pose was ignored and that no pose was playing
    // beforehand.
    EXPECT_EQ(player->Layer(0).CurrentState(), nullptr);
    mother->ChangePose(2);
    ASSERT_NE(player->Layer(0).CurrentState(), nullptr);
}

}  // namespace
