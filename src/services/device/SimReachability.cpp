/*
 * Keeps no flag of its own: both methods go to the engine's Application, so instances share one
 * value.
 */
#include "services/device/SimReachability.h"

#include "engine/runtime/Application.h"

namespace services {

bool SimReachability::NetworkReachable() const { return engine::Application::InternetReachable(); }

void SimReachability::SetReachable(bool reachable) { engine::Application::SetInternetReachable(reachable); }

}  // namespace services
