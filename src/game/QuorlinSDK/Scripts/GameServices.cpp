/*
 * Brings the outside services up in a chain: Init turns on push-token registration and starts
 * analytics, and the analytics callback marks this object ready, starts the remote configuration
 * and sets a 30-minute session timeout.
 */
#include "QuorlinSDK/Scripts/GameServices.h"

#include "QuorlinSDK/Scripts/Analytics/AnalyticManager.h"
#include "QuorlinSDK/Scripts/RemoteConfig/RemoteConfigManager.h"
#include "engine/content/Fields.h"
#include "services/registry/ServiceRegistry.h"

void GameServices::Init() {
    if (_started) return;
    _started = true;
    services::ServiceRegistry::Current().Push().SetTokenRegistrationOnInitEnabled(true);
    // The callback can outlive this object, so it holds a Ref and tests it before use.
    engine::Ref<GameServices> self = this;
    AnalyticManager::Init([self] {
        if (self) self->OnAnalyticsReady();
    });
}

void GameServices::OnAnalyticsReady() {
    _ready = true;
    engine::Log::Info("services ready");
    RemoteConfigManager::Instance()->StartAsync();
    services::ServiceRegistry::Current().Analytics().SetSessionTimeout(std::chrono::minutes(30));
}

void GameServices::Describe(engine::Fields<GameServices>&) {}

ENGINE_REGISTER(GameServices);
