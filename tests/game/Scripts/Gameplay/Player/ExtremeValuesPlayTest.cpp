// The whole game played as `hearth --headless --script` plays it (the logo, the splash, the loader
// and the level), with the largest values an input script and the content may give, then every
// transform of every scene checked: no position, rotation or scale is ever a number that is not
// finite. Values past those ranges are refused before the run (tests/app/BadInputRunTest.cpp).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "services/registry/ServiceRegistry.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec3;

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const engine::Quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

struct Played {
    size_t objects = 0;
    std::vector<std::string> notFinite;  // "<path>: <what>"
    std::optional<float> yaw;            // the player's, when there is one
    Vec3 playerAt{0};
};

std::string PathOf(const engine::SceneObject& o) {
    std::string path = o.name;
    for (const engine::Transform* p = o.GetTransform().Parent(); p; p = p->Parent())
        path = p->Object().name + "/" + path;
    return path;
}

// Plays `frames` frames of the game on the content folder with the script, as the hearth binary
// does headless, and looks at every object of every scene afterwards.
Played Play(const std::string& contentDir, const std::string& scriptText, int frames) {
    Played out;
    test::TempDir data;
    test::TestWorld world({.contentDir = contentDir, .dataDir = data.Path()});
    services::ServiceRegistry::Current().Install(services::ServiceOptions{});
    engine::InputScript script;
    std::string error;
    EXPECT_TRUE(engine::InputScript::Parse(scriptText, script, error)) << error;
    engine::InputSystem& input = engine::InputSystem::Get();
    EXPECT_TRUE(script.CheckActions(
        [&input](std::string_view name) -> std::optional<engine::InputActionType> {
            const engine::InputAction* a = input.FindAction(name);
            return a ? std::optional(a->actionType) : std::nullopt;
        },
        error))
        << error;
    world.Runtime().Scenes().LoadScene(0);
    input.Scripted().Run(std::move(script));
    world.Step(frames);

    std::vector<const engine::SceneObject*> open;
    for (engine::Scene* scene : world.Runtime().Scenes().AllScenes()) {
        for (const auto& root : scene->Roots()) open.push_back(root.get());
    }
    while (!open.empty()) {
        const engine::SceneObject* o = open.back();
        open.pop_back();
        ++out.objects;
        const engine::Transform& t = o->GetTransform();
        if (!Finite(t.Position())) out.notFinite.push_back(PathOf(*o) + ": position");
        if (!Finite(t.Rotation())) out.notFinite.push_back(PathOf(*o) + ": rotation");
        if (!Finite(t.LossyScale())) out.notFinite.push_back(PathOf(*o) + ": scale");
        if (const auto* player = o->GetComponent<PlayerMovement>()) {
            out.yaw = player->Yaw();
            out.playerAt = t.Position();
        }
        for (const auto& child : o->Children()) open.push_back(child.get());
    }
    return out;
}

// A copy of the game's content with the player's movement fields changed.
std::string ContentWithPlayer(const test::TempDir& dir, const nlohmann::json& fields) {
    const std::string root = dir.Path() + "/content";
    std::filesystem::copy(HEARTH_CONTENT_DIR, root, std::filesystem::copy_options::recursive);
    const std::string file = root + "/player/Player.json";
    nlohmann::json player = nlohmann::json::parse(std::ifstream(file));
    for (auto& c : player["components"]) {
        if (c.value("type", "") == "PlayerMovement") c.update(fields);
    }
    std::ofstream(file, std::ios::trunc) << player.dump(2);
    return root;
}

// Until frame 500 the game loads (the logo, the splash, the loader's hold); the level plays after.
constexpr int kLevelPlays = 500;

TEST(ExtremeValuesPlayTest, TheLargestScriptAndContentValuesLeaveEveryTransformFinite) {
    const std::string wait = "wait " + std::to_string(kLevelPlays) + " frames\n";
    const struct Case {
        const char* name;
        std::string script;
        nlohmann::json player;  // fields of the player's movement, or null for the game's own
    } cases[] = {
        {"looking at the largest value a script gives, every way",
         wait + "set Look 100000 0\nwait 100 frames\nset Look -100000 100000\nwait 100 frames\n"
                "set Look 100000 -100000\nwait 100 frames\nset Look 0 0\n",
         nullptr},
        {"walking and looking with the stick past its rim",
         wait + "set Move 100000 -100000\nset Look 7 0\nwait 150 frames\nset Move -100000 100000\nwait 150 frames\n",
         nullptr},
        {"taps and drags at the farthest points and a year's jump",
         wait + "tap 100000 100000\ntap -100000 -100000\ndrag -100000 -100000 100000 100000 1\n"
                "drag 1400 500 100000 500 0.5\nhold Jump 31536000\n",
         nullptr},
        {"the fastest, springiest player content may make, looking and walking at full stick",
         wait + "set Move 0 1\nset Look 100000 0\nhold Jump\nwait 150 frames\nset Move 1 -1\nwait 150 frames\n",
         {{"moveSpeed", 100},
          {"rotateSpeed", 100},
          {"jumpForce", 10000},
          {"minRotateAngle", -90},
          {"maxRotateAngle", 90}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string content = c.player.is_null() ? HEARTH_CONTENT_DIR : ContentWithPlayer(dir, c.player);
        const Played played = Play(content, c.script, kLevelPlays + 320);
        EXPECT_GT(played.objects, 100u);  // the level is there, not just the loader
        EXPECT_TRUE(played.notFinite.empty()) << played.notFinite.size() << " transforms not finite, the first "
                                              << (played.notFinite.empty() ? "" : played.notFinite[0]);
        ASSERT_TRUE(played.yaw.has_value()) << "no player";
        EXPECT_GE(*played.yaw, 0.0f);
        EXPECT_LT(*played.yaw, 360.0f);
    }
}

}  // namespace
