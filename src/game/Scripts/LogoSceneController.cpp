/*
 * Starts the asynchronous load of the splash scene, then sets the target frame rate.
 */
#include "Scripts/LogoSceneController.h"

#include "Scripts/Utils/SceneIndex.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneManager.h"

void LogoSceneController::OnStart() {
    engine::Log::Info("logo: loading the splash scene");
    // The load goes by number, so SceneIndex has to match the engine's scene numbering.
    engine::Runtime::Current().Scenes().LoadSceneAsync(static_cast<int>(SceneIndex::Splash));
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

ENGINE_REGISTER(LogoSceneController);
