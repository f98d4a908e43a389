/*
 * Answers quit and version queries and restores the static application state, going through the
 * currently bound runtime where there is one.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Runtime.h"

namespace engine {

Relay<bool> Application::onPause;
Relay<bool> Application::onFocus;
Relay<> Application::onQuit;

bool Application::IsQuitting() {
    Runtime* rt = Runtime::TryCurrent();
    return rt && rt->IsQuitting();
}

void Application::Quit() {
    if (Runtime* rt = Runtime::TryCurrent()) rt->RequestQuit();
}

std::string Application::Version() {
#ifdef HEARTH_VERSION
    return HEARTH_VERSION;
#else
    return "0.0.0";
#endif
}

// The data path comes from the bound runtime's options; with none bound it keeps its old value.
void Application::ResetForRuntime() {
    paused_ = false;
    focused_ = true;
    targetFrameRate_ = -1;
    reachable_ = true;
    if (Runtime* rt = Runtime::TryCurrent()) dataPath_ = rt->Options().dataDir;
}

}  // namespace engine
